#include "input_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "messages.h"
#include "utf8.h"
#include "utf8_file.h"

namespace lexorin::cli {
namespace {

std::string DisplayName(const std::string& strName) { return strName == "-" ? "standard input" : strName; }

std::string CannotReadMessage(const std::string& strName, int nErrno) {
  return strName + ": cannot read: " + std::strerror(nErrno);
}

bool ReadAllBytes(const std::string& strName, std::string* pBytes, std::string* pError) {
  if (strName == "-") {
    std::ostringstream buffer;
    buffer << std::cin.rdbuf();
    if (std::cin.bad()) {
      *pError = "cannot read standard input";
      return false;
    }
    *pBytes = std::move(buffer).str();
    return true;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(strName, ec)) {
    *pError = strName + ": is a directory, not a text file";
    return false;
  }
  const int fd = ::open(strName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *pError = strName + ": cannot open: " + std::strerror(errno);
    return false;
  }
  // Read straight into a buffer sized from the file's size (plus one byte,
  // so that the read that meets the end needs no growth), grown if the file
  // holds more.
  std::size_t nSize = 1;
  if (const std::uintmax_t nFileSize = std::filesystem::file_size(strName, ec); !ec) nSize += nFileSize;
  pBytes->clear();
  pBytes->reserve(nSize);
  std::size_t nDone = 0;
  for (;;) {
    pBytes->resize(std::max(nSize, nDone + 1));
    const ssize_t n = ::read(fd, pBytes->data() + nDone, pBytes->size() - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *pError = CannotReadMessage(strName, errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    nDone += static_cast<std::size_t>(n);
    if (nDone == pBytes->size()) nSize = 2 * nDone;
  }
  ::close(fd);
  pBytes->resize(nDone);
  return true;
}

std::u16string DecodeUtf16Le(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');  // a final odd byte is ignored
  for (std::size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  return text;
}

// Why a file could not be opened, as a bracketed note.
std::string CannotOpenReason(const std::string& strName) {
  std::error_code ec;
  if (std::filesystem::is_directory(strName, ec)) return " (is a directory)";
  const int fd = ::open(strName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string(" (") + std::strerror(errno) + ")";
  ::close(fd);
  return {};
}

// Regular files, folders and missing paths go through the engine's loader;
// pipes and devices are read once, as standard input is.
bool CanReadTwice(const std::string& strName) {
  std::error_code ec;
  const std::filesystem::file_type type = std::filesystem::status(strName, ec).type();
  return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::directory ||
         type == std::filesystem::file_type::not_found || ec;
}

std::string BadUtf8Message(const std::string& strName, std::size_t nOffset) {
  return DisplayName(strName) + ": not valid UTF-8 (bad byte sequence at offset " + std::to_string(nOffset) +
         "); expected UTF-8 or UTF-16LE with mark FF FE";
}

// A regular file read as UTF-8 (after a UTF-8 mark, if any) straight from
// the file, a block at a time; nullopt leaves the file to the reading below
// (not a regular file, a mark of UTF-16).
std::optional<bool> LoadUtf8File(const std::string& strName, CTermEngine& engine, std::string* pError) {
  const int fd = ::open(strName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  std::optional<bool> bLoaded;
  char mark[3] = {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const ssize_t nMark = ::pread(fd, mark, sizeof mark, 0);
    const std::string_view start(mark, static_cast<std::size_t>(std::max<ssize_t>(nMark, 0)));
    if (nMark >= 0 && !start.starts_with("\xFF\xFE") && !start.starts_with("\xFE\xFF")) {
      const std::size_t nBegin = start.starts_with("\xEF\xBB\xBF") ? 3 : 0;
      Utf8FileText decoded = DecodeUtf8File(fd, nBegin, static_cast<std::size_t>(info.st_size));
      if (decoded.status == Utf8FileText::kOk) {
        engine.SetText(std::move(decoded.text));
        bLoaded = true;
      } else if (decoded.status == Utf8FileText::kBadSequence) {
        *pError = BadUtf8Message(strName, decoded.nBadOffset);
        bLoaded = false;
      } else {
        *pError = CannotReadMessage(strName, decoded.nErrno);
        bLoaded = false;
      }
    }
  }
  ::close(fd);
  return bLoaded;
}

}  // namespace

bool LoadInput(const std::string& strName, CTermEngine& engine, std::string* pError) {
  engine.Reset();
  if (strName != "-" && CanReadTwice(strName)) {
    const CTermEngine::LoadStatus nStatus = engine.LoadFile(strName);
    if (nStatus == CTermEngine::LOAD_OK) return true;
    if (nStatus == CTermEngine::LOAD_CANNOT_OPEN) {
      *pError = strName + ": " + ToUtf8(LoadMessage(nStatus)) + CannotOpenReason(strName);
      return false;
    }
    // Not UTF-16LE with the mark: read it again as UTF-8.
    if (std::optional<bool> bLoaded = LoadUtf8File(strName, engine, pError)) return *bLoaded;
  }
  std::string bytes;
  if (!ReadAllBytes(strName, &bytes, pError)) return false;
  const std::string_view view = bytes;
  if (view.starts_with("\xFF\xFE")) {
    engine.SetText(DecodeUtf16Le(view.substr(2)));
    return true;
  }
  if (view.starts_with("\xFE\xFF")) {
    *pError = DisplayName(strName) + ": " + ToUtf8(kMsgNotUtf16Le) +
              " (UTF-16 big-endian text is not supported; use UTF-16LE with the mark FF FE, or UTF-8)";
    return false;
  }
  const std::string_view body = view.starts_with("\xEF\xBB\xBF") ? view.substr(3) : view;
  std::size_t nBad = 0;
  std::optional<std::u16string> text = DecodeUtf8(body, &nBad);
  if (!text) {
    *pError = BadUtf8Message(strName, nBad + static_cast<std::size_t>(body.data() - view.data()));
    return false;
  }
  bytes = std::string();  // release the raw bytes before the engine builds its working copy
  engine.SetText(std::move(*text));
  return true;
}

}  // namespace lexorin::cli
