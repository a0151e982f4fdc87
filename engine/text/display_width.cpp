/*
 * Measures UTF-16 text in terminal columns by decoding it to code points and binary-searching each
 * in two range tables, wide before zero-width, whose order is checked at compile time.
 */
#include "text/display_width.h"

#include <algorithm>
#include <iterator>

#include "text/display_width_table.h"

namespace lexorin {
namespace {

template <std::size_t N>
constexpr bool IsSortedAndApart(const CodePointRange (&ranges)[N]) {
  // Ranges 1-3 and 4-5 pass; 1-3 and 3-5 share a code point and fail.
  for (std::size_t i = 0; i < N; ++i)
    if (ranges[i].first > ranges[i].last || (i > 0 && ranges[i - 1].last >= ranges[i].first)) return false;
  return true;
}
static_assert(IsSortedAndApart(kWideRanges) && IsSortedAndApart(kZeroWidthRanges),
              "display_width_table.h: ranges must be sorted and apart (regenerate it)");
// CodePointWidth takes everything below U+0300 as one column without looking.
constexpr char32_t kFirstLookedUp = 0x300;
// The tables are sorted, so checking each one's first range covers the rest.
static_assert(kWideRanges[0].first >= kFirstLookedUp && kZeroWidthRanges[0].first >= kFirstLookedUp,
              "display_width_table.h: a range below U+0300");

template <std::size_t N>
bool InRanges(char32_t cp, const CodePointRange (&ranges)[N]) noexcept {
  // Finds the first range starting after cp; only the range before it can hold cp, and there is
  // none when the result is the beginning.
  const auto it = std::upper_bound(std::begin(ranges), std::end(ranges), cp,
                                   [](char32_t c, const CodePointRange& r) { return c < r.first; });
  return it != std::begin(ranges) && cp <= std::prev(it)->last;
}

}  // namespace

int CodePointWidth(char32_t cp) noexcept {
  if (cp < kFirstLookedUp) return 1;  // Latin text, quickly
  if (InRanges(cp, kWideRanges)) return 2;
  if (InRanges(cp, kZeroWidthRanges)) return 0;
  return 1;
}

std::size_t DisplayWidth(std::u16string_view text) noexcept {
  std::size_t nColumns = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra increment then
      // skips the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    nColumns += static_cast<std::size_t>(CodePointWidth(cp));
  }
  return nColumns;
}

}  // namespace lexorin
