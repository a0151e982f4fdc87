// Reading with the C library's streams, for systems without POSIX: one
// position per stream, so no reading at a given place.
#include "platform/file_reading.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace lexorin::platform {

// Closes this object's own stream first, since overwriting the pointer would leak it. The source
// is left with a null stream and no ownership, so its destructor closes nothing.
InputFile& InputFile::operator=(InputFile&& other) noexcept {
  if (this != &other) {
    Close();
    m_pStream = std::exchange(other.m_pStream, nullptr);
    m_path = std::exchange(other.m_path, {});
    m_modified = other.m_modified;
    m_bOwned = std::exchange(other.m_bOwned, false);
    m_bRegular = std::exchange(other.m_bRegular, false);
    m_nSize = std::exchange(other.m_nSize, 0);
  }
  return *this;
}

bool InputFile::Open(const std::filesystem::path& path, int* pErrno) {
  Close();
  std::error_code ec;
  // Checked before opening because some C libraries let fopen open a folder for reading and fail
  // only at the first read.
  if (std::filesystem::is_directory(path, ec)) {
    *pErrno = EISDIR;
    return false;
  }
  // The C standard does not require fopen to set errno, so it is cleared to keep an older value
  // from being reported; ENOENT stands in if it stays 0.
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
  // On error file_size returns the largest uintmax_t, which must not become the size hint.
  m_nSize = ec ? 0 : nSize;
  m_path = path;
  m_modified = std::filesystem::last_write_time(path, ec);
  return true;
}

bool InputFile::ChangedSinceOpen(std::uint64_t* pSizeNow) const {
  std::error_code ec;
  *pSizeNow = m_nSize;
  if (!m_bRegular || !m_bOwned) return false;
  // Asks by path, not through the stream, so a file since put under the same name is the one
  // compared.
  const std::uintmax_t nSize = std::filesystem::file_size(m_path, ec);
  if (ec) return false;
  *pSizeNow = nSize;
  return nSize != m_nSize || std::filesystem::last_write_time(m_path, ec) != m_modified;
}

InputFile InputFile::StandardInput() {
  InputFile in;
  // m_bOwned stays false, so Close leaves stdin open; m_bRegular stays false too, so Rewind
  // refuses with ESPIPE.
  in.m_pStream = stdin;
  return in;
}

ReadResult InputFile::Read(void* p, std::size_t nMax) {
  ReadResult result;
  errno = 0;
  result.nBytes = std::fread(p, 1, nMax, m_pStream);
  // A short count means either the end or an error, and only ferror tells them apart. Bytes read
  // before the error still count.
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

}  // namespace lexorin::platform
