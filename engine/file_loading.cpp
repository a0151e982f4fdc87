// Loading a UTF-16LE text file with the mark FF FE into the engine.
#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "huge_pages.h"
#include "term_engine.h"

namespace lexorin {
namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "code units are read as little-endian and swapped on big-endian hosts only");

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

// Reads up to nMax bytes, fewer only at the end of the file; -1 on a read error.
ssize_t ReadUpTo(int fd, void* pOut, std::size_t nMax) {
  std::size_t nDone = 0;
  while (nDone < nMax) {
    const ssize_t n = ::read(fd, static_cast<char*>(pOut) + nDone, nMax - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    nDone += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(nDone);
}

// Reads the rest of the file as raw bytes straight into the storage of
// strText, which ends up holding its whole code units (a final odd byte is
// dropped). nExpected is the number of bytes the file is thought to hold
// still; the storage grows if it holds more. false on a read error.
bool ReadCodeUnits(int fd, std::size_t nExpected, std::u16string& strText) {
  // One spare unit, so that a file of the expected size ends with room left
  // and the read that sees its end needs no growth.
  std::size_t nUnits = nExpected / 2 + 1;
  ReserveHugePages(strText, nUnits);
  std::size_t nBytes = 0;
  for (;;) {
    strText.resize(nUnits);
    const ssize_t n = ReadUpTo(fd, reinterpret_cast<char*>(strText.data()) + nBytes, 2 * nUnits - nBytes);
    if (n < 0) return false;
    nBytes += static_cast<std::size_t>(n);
    if (nBytes < 2 * nUnits) break;  // the end of the file
    nUnits += std::max<std::size_t>(nUnits, 1 << 15);  // more than the size said: a pipe, or a growing file
  }
  strText.resize(nBytes / 2);
  if constexpr (std::endian::native == std::endian::big)
    for (char16_t& u : strText) u = static_cast<char16_t>((u >> 8) | (u << 8));
  return true;
}

}  // namespace

CTermEngine::LoadStatus CTermEngine::LoadFile(const std::filesystem::path& path) {
  Reset();  // a failed load leaves an engine without text or entries

  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || S_ISDIR(info.st_mode)) return LOAD_CANNOT_OPEN;

  unsigned char mark[2];
  const ssize_t nMark = ReadUpTo(file.get(), mark, sizeof mark);
  if (nMark < 0) return LOAD_CANNOT_OPEN;
  if (nMark < 2 || mark[0] != 0xFF || mark[1] != 0xFE) return LOAD_NOT_UTF16LE;

  const std::size_t nExpected =
      S_ISREG(info.st_mode) && info.st_size > 2 ? static_cast<std::size_t>(info.st_size - 2) : 0;
  if (!ReadCodeUnits(file.get(), nExpected, m_strSource)) {
    // A read error part-way would silently cut the text: refuse the file.
    m_strSource.clear();
    m_strWork.clear();
    return LOAD_CANNOT_OPEN;
  }
  FillWorkCopy();
  return LOAD_OK;
}

}  // namespace lexorin
