#include "kwic_output.h"

#include <algorithm>

#include "utf8_text.h"

namespace lexorin::cli {

namespace {
constexpr std::string_view kRed = "\x1b[31m";
constexpr std::string_view kReset = "\x1b[0m";
}  // namespace

std::string FormatKwic(std::u16string_view text, const std::vector<int>& offsets, int nLength, bool bColour) {
  if (!bColour) return ToUtf8(text);
  std::string out;
  std::size_t nDone = 0;
  for (int nOffset : offsets) {
    // Offsets ascend and never overlap: one per line, each inside its line.
    const std::size_t nStart = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(nOffset, 0)), nDone, text.size());
    const std::size_t nEnd = std::min(text.size(), nStart + static_cast<std::size_t>(std::max(nLength, 0)));
    AppendUtf8(out, text.substr(nDone, nStart - nDone));
    out += kRed;
    AppendUtf8(out, text.substr(nStart, nEnd - nStart));
    out += kReset;
    nDone = nEnd;
  }
  AppendUtf8(out, text.substr(nDone));
  return out;
}

}  // namespace lexorin::cli
