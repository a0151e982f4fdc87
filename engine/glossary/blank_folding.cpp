// Folding terms by their text without blanks at the ends.
#include "glossary/blank_folding.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace lexorin {

// The two ends close in on each other and stop when they meet, so a text of blanks alone gives an
// empty view. Two spaces, ab and a TAB give nBegin 2 and nEnd 4, hence two units. The result
// points into the caller's buffer and lives no longer than it.
std::u16string_view StripBlanks(std::u16string_view strText) noexcept {
  std::size_t nBegin = 0, nEnd = strText.size();
  while (nBegin < nEnd && ClassOf(strText[nBegin]) == CC_BLANK) ++nBegin;
  while (nEnd > nBegin && ClassOf(strText[nEnd - 1]) == CC_BLANK) --nEnd;
  return strText.substr(nBegin, nEnd - nBegin);
}

namespace {

// nLead units stripped off the front: every occurrence moves that far.
void ShiftOccurrences(COccurrenceList& occurrences, std::size_t nLead) {
  for (TermOccurrence& occ : occurrences) occ.nPos += static_cast<std::int32_t>(nLead);
}

// Folds the n entries entryAt(0..n-1). With bTake they are the caller's to
// empty: an entry that needs no change moves into the result whole.
template <bool bTake, class EntryAt>
TermStore Fold(std::size_t n, EntryAt entryAt) {
  TermStore folded;
  // Never more entries than given, so the texts the index points into stay put.
  folded.reserve(n);
  std::unordered_map<std::u16string_view, std::size_t> index;
  index.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    auto& entry = entryAt(i);
    const std::u16string_view strFull = entry.GetText();
    const std::u16string_view strStripped = StripBlanks(strFull);
    // An all-blank text has length 0 here and is dropped too. The dropped entry's frequency and
    // occurrences are counted nowhere.
    if (strStripped.size() < 2) continue;
    // Both views share one buffer, so the pointer difference is the number of leading blanks. It
    // is taken before the entry's text can be moved away.
    const std::size_t nLead = static_cast<std::size_t>(strStripped.data() - strFull.data());
    const auto found = index.find(strStripped);
    if (found == index.end()) {
      CTermEntry& first = folded.emplace_back();
      if constexpr (bTake) {
        if (strStripped.size() == strFull.size()) {
          first = std::move(entry);
        } else {
          first.SetText(strStripped);
          first.SetKind(entry.GetKind());
          first.SetFreq(entry.GetFreq());
          first.m_arrOccur = std::move(entry.m_arrOccur);
        }
      } else {
        first.SetText(strStripped);
        first.SetKind(entry.GetKind());
        first.SetFreq(entry.GetFreq());
        first.m_arrOccur = entry.m_arrOccur;
      }
      ShiftOccurrences(first.m_arrOccur, nLead);
      // The key views the text held in folded, not the source entry's, which may have been moved
      // from.
      index.emplace(first.GetText(), folded.size() - 1);
      continue;
    }
    CTermEntry& into = folded[found->second];
    // Must be decided before the append below, while into still holds only earlier entries'
    // positions, already shifted. An entry at 10 with one leading blank starts at 11; against an
    // existing 11 it does not come first, so the kind stays.
    const bool bComesFirst = !entry.m_arrOccur.empty() &&
                             (into.m_arrOccur.empty() ||
                              entry.m_arrOccur[0].nPos + static_cast<std::int64_t>(nLead) <
                                  into.m_arrOccur[0].nPos);
    if (bComesFirst) into.SetKind(entry.GetKind());
    into.SetFreq(into.GetFreq() + entry.GetFreq());
    const std::size_t nBefore = into.m_arrOccur.size();
    into.m_arrOccur.append(entry.m_arrOccur.data(), entry.m_arrOccur.size());
    for (std::size_t k = nBefore; k < into.m_arrOccur.size(); ++k)
      into.m_arrOccur[k].nPos += static_cast<std::int32_t>(nLead);
    // Shifting by a constant keeps the new part ascending, so merging two sorted halves is enough,
    // provided each entry's list came in sorted.
    std::inplace_merge(into.m_arrOccur.begin(), into.m_arrOccur.begin() + nBefore, into.m_arrOccur.end(),
                       [](const TermOccurrence& a, const TermOccurrence& b) { return a.nPos < b.nPos; });
  }
  return folded;
}

}  // namespace

TermStore FoldBlanks(TermStore&& terms) {
  TermStore folded = Fold<true>(terms.size(), [&terms](std::size_t i) -> CTermEntry& { return terms[i]; });
  terms.clear();
  return folded;
}

TermStore FoldBlanks(const TermView& terms) {
  return Fold<false>(terms.size(), [&terms](std::size_t i) -> const CTermEntry& { return *terms[i]; });
}

}  // namespace lexorin
