#include "utf8_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <unistd.h>

#include "platform/threads.h"
#include "utf8.h"

namespace lexorin::cli {
namespace {

// Reads up to nMax bytes at nOffset, fewer only at the end of the file; -1
// on a read error.
ssize_t PreadUpTo(int fd, char* pOut, std::size_t nMax, std::size_t nOffset) {
  std::size_t nDone = 0;
  while (nDone < nMax) {
    const ssize_t n = ::pread(fd, pOut + nDone, nMax - nDone, static_cast<off_t>(nOffset + nDone));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    nDone += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(nDone);
}

// Decodes the bytes [nFrom, nTo) of the file, or from nFrom to its end when
// bToEnd, appending to text. A character cut by a block's end waits for the
// next block; only the range's end cuts one for good.
void DecodeRange(int fd, std::size_t nFrom, std::size_t nTo, bool bToEnd, Utf8FileText& result) {
  const std::unique_ptr<char[]> buffer(new char[kUtf8ReadBlockBytes + 4]);
  std::size_t nCarry = 0;  // bytes of a cut character, at the buffer's start
  for (std::size_t nPos = nFrom;;) {
    const std::size_t nWant = bToEnd ? kUtf8ReadBlockBytes : std::min(kUtf8ReadBlockBytes, nTo - nPos);
    const ssize_t nRead = nWant == 0 ? 0 : PreadUpTo(fd, buffer.get() + nCarry, nWant, nPos);
    if (nRead < 0) {
      result.status = Utf8FileText::kReadError;
      result.nErrno = errno;
      return;
    }
    const auto n = static_cast<std::size_t>(nRead);
    // The end of the file ends any range (a file that shrank meanwhile is
    // read as it now is).
    const bool bLast = n < nWant || (!bToEnd && nPos + n == nTo);
    const std::string_view have(buffer.get(), nCarry + n);
    const std::string_view whole = bLast ? have : have.substr(0, WholeCharactersLength(have));
    std::size_t nBad = 0;
    if (!AppendUtf8Decoded(whole, result.text, &nBad)) {
      result.status = Utf8FileText::kBadSequence;
      result.nBadOffset = nPos - nCarry + nBad;
      return;
    }
    nCarry = have.size() - whole.size();
    std::memmove(buffer.get(), buffer.get() + whole.size(), nCarry);
    nPos += n;
    if (bLast) return;
  }
}

}  // namespace

Utf8FileText DecodeUtf8File(int fd, std::size_t nBegin, std::size_t nSize) {
  Utf8FileText first;
  const std::size_t nBytes = nSize > nBegin ? nSize - nBegin : 0;
  first.text.reserve(nBytes);  // never more code units than bytes
  // A long file in two halves at the same time, cut where a character
  // starts: each half decodes as it would within the whole.
  std::size_t nCut = 0;
  if (nBytes >= kTwoThreadDecodeBytes) {
    char probe[8];
    const ssize_t nProbe = PreadUpTo(fd, probe, sizeof probe, nBegin + nBytes / 2);
    const std::string_view probed(probe, static_cast<std::size_t>(std::max<ssize_t>(nProbe, 0)));
    const std::size_t k = CharacterStartFrom(probed, 0);
    if (k < probed.size()) nCut = nBegin + nBytes / 2 + k;
  }
  if (nCut == 0) {
    DecodeRange(fd, nBegin, 0, true, first);
    return first;
  }
  Utf8FileText second;
  RunSideBySide([&] { DecodeRange(fd, nBegin, nCut, false, first); },
                [&] {
                  second.text.reserve(nBegin + nBytes - nCut);
                  DecodeRange(fd, nCut, 0, true, second);
                });
  // The first problem in the file's order.
  if (first.status != Utf8FileText::kOk) return first;
  if (second.status != Utf8FileText::kOk) return second;
  first.text += second.text;
  return first;
}

}  // namespace lexorin::cli
