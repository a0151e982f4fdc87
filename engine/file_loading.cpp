// Loading a UTF-16LE text file with the mark FF FE into the engine.
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <span>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "term_engine.h"

namespace lexorin {
namespace {

// Reads a file through a buffer as little-endian code units.
class CodeUnitReader {
 public:
  explicit CodeUnitReader(int fd) : m_fd(fd) {}

  // false at the end of the file (a final odd byte is dropped) or on a read
  // error, which Failed() then reports.
  bool Next(char16_t* pUnit) {
    unsigned char bytes[2];
    for (unsigned char& b : bytes) {
      if (m_nPos == m_nFilled && !Refill()) return false;
      b = m_buffer[m_nPos++];
    }
    *pUnit = static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
    return true;
  }

  // Up to nMax code units into pOut, as many as the file still holds; 0 at
  // the end or on a read error. Whole buffers at a time, so loading costs
  // one pass over the bytes rather than a call per byte.
  std::size_t NextUnits(char16_t* pOut, std::size_t nMax) {
    std::size_t n = 0;
    while (n < nMax) {
      const std::size_t nWhole = (m_nFilled - m_nPos) / 2;
      if (nWhole == 0) {
        // A code unit split across two reads, or the end.
        if (!Next(pOut + n)) break;
        ++n;
        continue;
      }
      const std::size_t nTake = nWhole < nMax - n ? nWhole : nMax - n;
      const unsigned char* pBytes = m_buffer + m_nPos;
      for (std::size_t k = 0; k < nTake; ++k)
        pOut[n + k] = static_cast<char16_t>(pBytes[2 * k] | (pBytes[2 * k + 1] << 8));
      n += nTake;
      m_nPos += 2 * nTake;
    }
    return n;
  }

  bool Failed() const noexcept { return m_bFailed; }

 private:
  bool Refill() {
    ssize_t n;
    do {
      n = ::read(m_fd, m_buffer, sizeof m_buffer);
    } while (n < 0 && errno == EINTR);
    if (n < 0) m_bFailed = true;
    m_nPos = 0;
    m_nFilled = n > 0 ? static_cast<std::size_t>(n) : 0;
    return m_nFilled != 0;
  }

  int m_fd;
  unsigned char m_buffer[1 << 16];
  std::size_t m_nPos = 0;
  std::size_t m_nFilled = 0;
  bool m_bFailed = false;
};

// Closes the descriptor on every way out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const noexcept { return m_fd; }

 private:
  int m_fd;
};

}  // namespace

CTermEngine::LoadStatus CTermEngine::LoadFile(const std::filesystem::path& path) {
  Reset();  // a failed load leaves an engine without text or entries

  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode)) return LOAD_CANNOT_OPEN;

  CodeUnitReader reader(file.get());
  char16_t unit = 0;
  if (!reader.Next(&unit)) return reader.Failed() ? LOAD_CANNOT_OPEN : LOAD_NOT_UTF16LE;
  if (unit != 0xFEFF) return LOAD_NOT_UTF16LE;

  std::u16string strText;
  m_strWork.clear();
  if (S_ISREG(info.st_mode) && info.st_size > 2) {
    strText.reserve(static_cast<std::size_t>(info.st_size - 2) / 2);
    m_strWork.reserve(strText.capacity());
  }
  char16_t units[4096];
  while (const std::size_t n = reader.NextUnits(units, std::size(units))) {
    strText.append(units, n);
    for (char16_t& u : std::span(units, n))
      if (u == u'\r' || u == u'\n') u = u' ';
    m_strWork.append(units, n);
  }
  if (reader.Failed()) {
    // A read error part-way would silently cut the text: refuse the file.
    m_strWork.clear();
    return LOAD_CANNOT_OPEN;
  }
  m_strSource = std::move(strText);
  return LOAD_OK;
}

}  // namespace lexorin
