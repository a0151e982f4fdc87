// Reading with POSIX descriptors: the system reads at a given place, so
// several threads may read one file at once.
#include "platform/file_reading.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexorin::platform {

InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    Close();
    m_fd = std::exchange(other.m_fd, -1);
    m_nModifiedNs = other.m_nModifiedNs;
    m_bOwned = std::exchange(other.m_bOwned, false);
    m_bRegular = std::exchange(other.m_bRegular, false);
    m_nSize = std::exchange(other.m_nSize, 0);
  }
  return *this;
}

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

}  // namespace lexorin::platform
