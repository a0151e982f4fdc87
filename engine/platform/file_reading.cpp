#include "platform/file_reading.h"

#include <cerrno>
#include <system_error>
#include <utility>

#if !LEXORIN_PORTABLE
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lexorin::platform {

InputFile::~InputFile() { Close(); }

InputFile::InputFile(InputFile&& other) noexcept { *this = std::move(other); }

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    Close();
#if LEXORIN_PORTABLE
    m_pStream = std::exchange(other.m_pStream, nullptr);
    m_path = std::exchange(other.m_path, {});
    m_modified = other.m_modified;
#else
    m_fd = std::exchange(other.m_fd, -1);
    m_nModifiedNs = other.m_nModifiedNs;
#endif
    m_bOwned = std::exchange(other.m_bOwned, false);
    m_bRegular = std::exchange(other.m_bRegular, false);
    m_nSize = std::exchange(other.m_nSize, 0);
  }
  return *this;
}

#if !LEXORIN_PORTABLE

namespace {

std::int64_t ModifiedNs(const struct stat& info) {
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Calls readOnce(to, n, done) until nMax bytes are in, the input ends or a
// read fails; an interrupted read is tried again.
template <class ReadOnce>
ReadResult ReadFully(void* p, std::size_t nMax, ReadOnce readOnce) {
  ReadResult result;
  while (result.nBytes < nMax) {
    const auto n = readOnce(static_cast<char*>(p) + result.nBytes, nMax - result.nBytes, result.nBytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.nErrno = errno;
      break;
    }
    if (n == 0) break;
    result.nBytes += static_cast<std::size_t>(n);
  }
  return result;
}

}  // namespace

bool InputFile::Open(const std::filesystem::path& path, int* pErrno) {
  Close();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    *pErrno = errno;
    if (fd >= 0) ::close(fd);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    ::close(fd);
    *pErrno = EISDIR;
    return false;
  }
  m_fd = fd;
  m_bOwned = true;
  m_bRegular = S_ISREG(info.st_mode);
  m_nSize = m_bRegular && info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  m_nModifiedNs = ModifiedNs(info);
  return true;
}

InputFile InputFile::StandardInput() {
  InputFile in;
  in.m_fd = STDIN_FILENO;
  // A regular file is still read as a stream (from where it stands, never
  // rewound), but its size tells early what is left of it.
  struct stat info {};
  if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
    const off_t nAt = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (nAt >= 0 && info.st_size > nAt) in.m_nSize = static_cast<std::uint64_t>(info.st_size - nAt);
  }
  return in;
}

bool InputFile::ChangedSinceOpen(std::uint64_t* pSizeNow) const {
  struct stat info {};
  if (!m_bRegular || !m_bOwned || ::fstat(m_fd, &info) != 0) return *pSizeNow = m_nSize, false;
  *pSizeNow = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
  return *pSizeNow != m_nSize || ModifiedNs(info) != m_nModifiedNs;
}

ReadResult InputFile::Read(void* p, std::size_t nMax) {
  return ReadFully(p, nMax, [this](char* pTo, std::size_t n, std::size_t) { return ::read(m_fd, pTo, n); });
}

bool InputFile::CanReadAt() const noexcept { return m_bRegular; }

ReadResult InputFile::ReadAt(void* p, std::size_t nMax, std::uint64_t nOffset) {
  return ReadFully(p, nMax, [this, nOffset](char* pTo, std::size_t n, std::size_t nDone) {
    return ::pread(m_fd, pTo, n, static_cast<off_t>(nOffset + nDone));
  });
}

bool InputFile::Rewind(int* pErrno) {
  if (!m_bRegular) {
    *pErrno = ESPIPE;
    return false;
  }
  if (::lseek(m_fd, 0, SEEK_SET) != 0) {
    *pErrno = errno;
    return false;
  }
  return true;
}

void InputFile::Close() noexcept {
  if (m_fd >= 0 && m_bOwned) ::close(m_fd);
  m_fd = -1;
  m_nModifiedNs = 0;
  m_bOwned = m_bRegular = false;
  m_nSize = 0;
}

#else  // the C library's streams

bool InputFile::Open(const std::filesystem::path& path, int* pErrno) {
  Close();
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    *pErrno = EISDIR;
    return false;
  }
  errno = 0;
  std::FILE* pStream = std::fopen(path.string().c_str(), "rb");
  if (!pStream) {
    *pErrno = errno != 0 ? errno : ENOENT;
    return false;
  }
  m_pStream = pStream;
  m_bOwned = true;
  m_bRegular = std::filesystem::is_regular_file(path, ec);
  const std::uintmax_t nSize = m_bRegular ? std::filesystem::file_size(path, ec) : 0;
  m_nSize = ec ? 0 : nSize;
  m_path = path;
  m_modified = std::filesystem::last_write_time(path, ec);
  return true;
}

bool InputFile::ChangedSinceOpen(std::uint64_t* pSizeNow) const {
  std::error_code ec;
  *pSizeNow = m_nSize;
  if (!m_bRegular || !m_bOwned) return false;
  const std::uintmax_t nSize = std::filesystem::file_size(m_path, ec);
  if (ec) return false;
  *pSizeNow = nSize;
  return nSize != m_nSize || std::filesystem::last_write_time(m_path, ec) != m_modified;
}

InputFile InputFile::StandardInput() {
  InputFile in;
  in.m_pStream = stdin;
  return in;
}

ReadResult InputFile::Read(void* p, std::size_t nMax) {
  ReadResult result;
  errno = 0;
  result.nBytes = std::fread(p, 1, nMax, m_pStream);
  if (result.nBytes < nMax && std::ferror(m_pStream)) {
    result.nErrno = errno != 0 ? errno : EIO;
    std::clearerr(m_pStream);
  }
  return result;
}

bool InputFile::CanReadAt() const noexcept { return false; }

ReadResult InputFile::ReadAt(void*, std::size_t, std::uint64_t) {
  ReadResult result;
  result.nErrno = ENOTSUP;
  return result;
}

bool InputFile::Rewind(int* pErrno) {
  errno = 0;
  if (!m_bRegular || std::fseek(m_pStream, 0, SEEK_SET) != 0) {
    *pErrno = errno != 0 ? errno : ESPIPE;
    return false;
  }
  return true;
}

void InputFile::Close() noexcept {
  if (m_pStream && m_bOwned) std::fclose(m_pStream);
  m_pStream = nullptr;
  m_path.clear();
  m_bOwned = m_bRegular = false;
  m_nSize = 0;
}

#endif

}  // namespace lexorin::platform
