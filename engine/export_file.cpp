// Writing an export file: the mark FF FE and the text as UTF-16LE, put in
// place by renaming a finished temporary file over the target.
#include "export_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "utf8_text.h"

namespace lexorin {
namespace {

std::string ErrnoText(const std::string& strWhat, int nErr) { return strWhat + ": " + std::strerror(nErr); }

bool WriteAll(int fd, const unsigned char* p, std::size_t n, int* pErr) {
  while (n > 0) {
    const ssize_t nDone = ::write(fd, p, n);
    if (nDone < 0) {
      if (errno == EINTR) continue;
      *pErr = errno;
      return false;
    }
    p += nDone;
    n -= static_cast<std::size_t>(nDone);
  }
  return true;
}

// Writes the mark and the code units low byte first, a block at a time.
bool WriteUtf16Le(int fd, std::u16string_view text, int* pErr) {
  unsigned char block[64 * 1024];
  std::size_t nFill = 0;
  auto put = [&](char16_t u) {
    block[nFill++] = static_cast<unsigned char>(u & 0xFF);
    block[nFill++] = static_cast<unsigned char>(u >> 8);
  };
  put(u'\uFEFF');
  for (char16_t u : text) {
    if (nFill == sizeof block) {
      if (!WriteAll(fd, block, nFill, pErr)) return false;
      nFill = 0;
    }
    put(u);
  }
  return WriteAll(fd, block, nFill, pErr);
}

// Writes the text as UTF-8, a block at a time, after the mark EF BB BF when
// bMark.
bool WriteUtf8Text(int fd, std::u16string_view text, bool bMark, int* pErr) {
  constexpr std::size_t kUnitsPerBlock = 16 * 1024;
  char block[kMaxUtf8PerUnit * kUnitsPerBlock];
  if (bMark && !WriteAll(fd, reinterpret_cast<const unsigned char*>("\xEF\xBB\xBF"), 3, pErr)) return false;
  for (std::size_t nPos = 0; nPos < text.size();) {
    std::size_t nUnits = std::min(kUnitsPerBlock, text.size() - nPos);
    // A surrogate pair stays in one block, so that it is written as one character.
    if (nPos + nUnits < text.size() && text[nPos + nUnits - 1] >= 0xD800 && text[nPos + nUnits - 1] <= 0xDBFF) --nUnits;
    const char* pEnd = WriteUtf8(block, text.substr(nPos, nUnits));
    if (!WriteAll(fd, reinterpret_cast<const unsigned char*>(block), static_cast<std::size_t>(pEnd - block), pErr))
      return false;
    nPos += nUnits;
  }
  return true;
}

// Creates a new, uniquely named file in the target's folder; the mode 0666
// goes through the umask like any newly created file.
int CreateTempBeside(const std::filesystem::path& target, std::filesystem::path* pTemp, int* pErr) {
  static std::atomic<unsigned> s_nCounter{0};
  std::random_device rd;
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  for (int nTry = 0; nTry < 100; ++nTry) {
    std::string strName = target.filename().string();
    strName.insert(strName.begin(), '.');
    strName += '.';
    strName += std::to_string(::getpid());
    strName += '-';
    strName += std::to_string(s_nCounter++);
    strName += '-';
    strName += std::to_string(rd() % 1000000);
    strName += ".tmp";
    *pTemp = folder / strName;
    const int fd = ::open(pTemp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      *pErr = errno;
      return fd;
    }
  }
  *pErr = EEXIST;
  return -1;
}

}  // namespace

bool WriteExportFile(const std::filesystem::path& path, std::u16string_view text, ExportEncoding nEncoding,
                     std::string* pError) {
  std::string strDummy;
  std::string& strError = pError ? *pError : strDummy;
  // Writing through a symbolic link replaces the file it points to, not the link.
  std::error_code ec;
  std::filesystem::path target = path;
  if (std::filesystem::is_symlink(path, ec)) {
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
    if (!ec) target = resolved;
  }
  if (target.filename().empty()) {
    strError = path.string() + ": not a file name";
    return false;
  }

  std::filesystem::path temp;
  int nErr = 0;
  const int fd = CreateTempBeside(target, &temp, &nErr);
  if (fd < 0) {
    strError = ErrnoText(path.string() + ": cannot create a file in " + temp.parent_path().string(), nErr);
    return false;
  }
  // A replaced file keeps its permissions, as it would if overwritten in place.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) (void)::fchmod(fd, old.st_mode & 07777);
  bool bOk = nEncoding == ExportEncoding::kUtf16Le ? WriteUtf16Le(fd, text, &nErr)
                                                  : WriteUtf8Text(fd, text, nEncoding == ExportEncoding::kUtf8Bom, &nErr);
  if (bOk && ::fsync(fd) != 0) bOk = false, nErr = errno;
  if (::close(fd) != 0 && bOk) bOk = false, nErr = errno;
  if (!bOk) {
    ::unlink(temp.c_str());
    strError = ErrnoText(path.string() + ": cannot write", nErr);
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    nErr = errno;
    ::unlink(temp.c_str());
    strError = ErrnoText(path.string() + ": cannot replace", nErr);
    return false;
  }
  return true;
}

}  // namespace lexorin
