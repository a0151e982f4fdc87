// Loading a UTF-16LE text file with the mark FF FE into the engine.
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "code_unit_reading.h"
#include "term_engine.h"

namespace lexorin {
namespace {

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

  unsigned char mark[2];
  const ssize_t nMark = ReadUpTo(file.get(), mark, sizeof mark);
  if (nMark < 0) return LOAD_CANNOT_OPEN;
  if (nMark < 2 || mark[0] != 0xFF || mark[1] != 0xFE) return LOAD_NOT_UTF16LE;

  const std::size_t nExpected =
      S_ISREG(info.st_mode) && info.st_size > 2 ? static_cast<std::size_t>(info.st_size - 2) : 0;
  if (!ReadCodeUnits(file.get(), nExpected, m_strSource, m_strWork)) {
    // A read error part-way would silently cut the text: refuse the file.
    m_strSource.clear();
    m_strWork.clear();
    return LOAD_CANNOT_OPEN;
  }
  return LOAD_OK;
}

}  // namespace lexorin
