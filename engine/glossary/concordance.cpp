/*
 * Builds the lines of a term in context from document texts and given positions, then sorts them
 * by place or by neighbouring characters. Building checks each position, cuts the context from the
 * raw text and only then converts the pieces for display, so positions keep referring to the
 * source. Sorting works from the finished lines alone: it decodes the displayed contexts into code
 * points, so the context length chosen when building also limits how many neighbours can decide
 * the order.
 */
#include "glossary/concordance.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include "analysis/work_copy.h"
#include "text/visible_text.h"

namespace lexorin {
namespace {

bool IsHighSurrogate(char16_t u) noexcept { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) noexcept { return u >= 0xDC00 && u <= 0xDFFF; }

// True when a cut at nAt would part a surrogate pair.
bool SplitsPair(std::u16string_view text, std::size_t nAt) noexcept {
  // The bounds tests come first because both units beside the cut are read; a cut at either end of
  // the text parts nothing.
  return nAt > 0 && nAt < text.size() && IsHighSurrogate(text[nAt - 1]) && IsLowSurrogate(text[nAt]);
}

// A piece of a text as a line shows it: line breaks read as spaces, as the
// working copy reads them, and control characters made visible.
std::u16string Shown(std::u16string_view piece) {
  // Line breaks must become spaces first, since they are control characters themselves and the
  // second step would otherwise see them.
  std::u16string out;
  AppendWorkCopy(out, piece);
  for (char16_t& u : out) u = VisibleCodeUnit(u);
  return out;
}

// The neighbours of a line's term, nearest first, as code points; a lone
// surrogate stands for itself.
std::vector<std::int32_t> Neighbours(const ConcordanceLine& line, bool bLeft) {
  // Code points rather than code units, because the orders differ: U+1F600 begins with the unit
  // D83D, which is below FF21, yet the character itself comes after U+FF21.
  std::vector<std::int32_t> out;
  const std::u16string& s = bLeft ? line.strLeft : line.strRight;
  if (bLeft) {
    for (std::size_t i = s.size(); i > 0; --i) {
      const char16_t u = s[i - 1];
      if (IsLowSurrogate(u) && i >= 2 && IsHighSurrogate(s[i - 2])) {
        // For D83D DE00 this is 10000 + F400 + 200 = 1F600 in hexadecimal. The extra step of i
        // skips the high half just used.
        out.push_back(0x10000 + ((s[i - 2] - 0xD800) << 10) + (u - 0xDC00));
        --i;
      } else {
        out.push_back(u);
      }
    }
  } else {
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char16_t u = s[i];
      if (IsHighSurrogate(u) && i + 1 < s.size() && IsLowSurrogate(s[i + 1])) {
        out.push_back(0x10000 + ((u - 0xD800) << 10) + (s[i + 1] - 0xDC00));
        ++i;
      } else {
        out.push_back(u);
      }
    }
  }
  return out;
}

// The key a line sorts by: its neighbours in the order's sequence, a missing
// one as -1 (before every character).
std::vector<std::int32_t> SortKey(const ConcordanceLine& line, ConcordanceOrder order) {
  const bool bLeft = order == ConcordanceOrder::kLeft1 || order == ConcordanceOrder::kLeft2;
  std::vector<std::int32_t> key = Neighbours(line, bLeft);
  if (order == ConcordanceOrder::kLeft2 || order == ConcordanceOrder::kRight2) {
    // With a single neighbour a, the key becomes a, -1 and after the swap -1, a, so a line lacking
    // its second neighbour sorts ahead of those that have one.
    if (key.size() < 2) key.resize(2, -1);
    std::swap(key[0], key[1]);
  }
  return key;
}

}  // namespace

std::vector<ConcordanceLine> BuildConcordance(const std::vector<std::u16string_view>& documents,
                                              const std::vector<std::vector<std::int32_t>>& positions,
                                              std::size_t nTermLength, std::size_t nContext) {
  // Checked before anything else, as the loop below indexes positions by document number.
  if (documents.size() != positions.size())
    throw std::invalid_argument("concordance: " + std::to_string(documents.size()) + " documents but positions for " +
                                std::to_string(positions.size()));
  std::size_t nLines = 0;
  for (const auto& list : positions) nLines += list.size();
  std::vector<ConcordanceLine> lines;
  lines.reserve(nLines);
  for (std::size_t d = 0; d < documents.size(); ++d) {
    const std::u16string_view text = documents[d];
    for (const std::int32_t nPos : positions[d]) {
      // The order of the tests matters: once nPos is known to lie between 0 and the text's size,
      // the subtraction cannot wrap. In a text of 10 units, position 8 admits a term of length 2
      // but not 3.
      if (nPos < 0 || static_cast<std::size_t>(nPos) > text.size() || nTermLength > text.size() - nPos)
        throw std::out_of_range("concordance: document " + std::to_string(d) + " has no term of length " +
                                std::to_string(nTermLength) + " at " + std::to_string(nPos) + " (its text is " +
                                std::to_string(text.size()) + " code units long)");
      const std::size_t p = static_cast<std::size_t>(nPos), nTermEnd = p + nTermLength;
      std::size_t nFrom = p > nContext ? p - nContext : 0;
      if (SplitsPair(text, nFrom)) ++nFrom;
      // Capping nContext at the text's size keeps the sum from overflowing when a caller passes a
      // huge value to ask for everything.
      std::size_t nTo = std::min(text.size(), nTermEnd + std::min(nContext, text.size()));
      // The cut moves back by one unit at most, and never into the term itself.
      if (SplitsPair(text, nTo) && nTo > nTermEnd) --nTo;
      ConcordanceLine& line = lines.emplace_back();
      line.nDocument = d;
      line.nPosition = p;
      line.strLeft = Shown(text.substr(nFrom, p - nFrom));
      line.strTerm = Shown(text.substr(p, nTermLength));
      line.strRight = Shown(text.substr(nTermEnd, nTo - nTermEnd));
    }
  }
  return lines;
}

void SortConcordance(std::vector<ConcordanceLine>& lines, ConcordanceOrder order) {
  // Indices are sorted instead of lines, so keys[a] keeps belonging to lines[a] throughout and no
  // strings move during the comparisons.
  std::vector<std::size_t> index(lines.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  const auto byPlace = [&lines](std::size_t a, std::size_t b) {
    return std::tie(lines[a].nDocument, lines[a].nPosition) < std::tie(lines[b].nDocument, lines[b].nPosition);
  };
  if (order == ConcordanceOrder::kFilePosition) {
    std::stable_sort(index.begin(), index.end(), byPlace);
  } else {
    // Keys made once: a comparison would otherwise decode both contexts.
    std::vector<std::vector<std::int32_t>> keys;
    keys.reserve(lines.size());
    for (const ConcordanceLine& line : lines) keys.push_back(SortKey(line, order));
    std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
      // Vectors compare element by element, and one that is a prefix of another is smaller, so a
      // context that ends sooner comes first.
      if (keys[a] != keys[b]) return keys[a] < keys[b];
      return byPlace(a, b);
    });
  }
  std::vector<ConcordanceLine> sorted;
  sorted.reserve(lines.size());
  // Each index occurs once, so no line is moved from twice.
  for (const std::size_t i : index) sorted.push_back(std::move(lines[i]));
  lines = std::move(sorted);
}

}  // namespace lexorin
