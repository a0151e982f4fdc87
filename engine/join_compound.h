// The compound join: kanji, katakana and letters with each other and with
// their kana continuations, into compounds (TK_COMPOUND). Both modes; two of
// its joins only in key-phrase mode.
#pragma once

#include <array>
#include <iterator>

#include "join_char_sets.h"
#include "join_walk.h"

namespace lexorin {
namespace compound_join {

inline constexpr CodeUnitSet kHiraganaBreaks(kHiraganaEndsBeforeKanji);
inline constexpr CodeUnitSet kKanjiContinues(kKanjiWordContinuations);
inline constexpr CodeUnitSet kCompoundContinues(kCompoundContinuations);

struct Row {
  unsigned aKinds;      // the row applies to an A of one of these kinds
  bool bKeyPhraseOnly;  // in keyword mode the row never joins
  bool (*joins)(const CTermEntry& a, const CTermEntry& b, bool bKeyPhrase);
};

// The row whose kinds hold A's kind decides; an A of any other kind never
// joins. The rows' kinds do not overlap.
inline constexpr Row kRows[] = {
    // letters before a kanji word: ＤＮＡ鑑定
    {KindMask({CC_HALF_ALPHA, CC_FULL_ALPHA}), false,
     [](const CTermEntry&, const CTermEntry& b, bool) { return b.GetKind() == CC_KANJI; }},
    // hiragana before a kanji word, unless it ends like a particle or an
    // inflection: ほぼ完成; also the empty entry an お or ご moved out of
    {KindMask({CC_HIRAGANA}), true,
     [](const CTermEntry& a, const CTermEntry& b, bool) {
       return !kHiraganaBreaks.Contains(LastUnit(a)) && b.GetKind() == CC_KANJI;
     }},
    // a kanji word with its okurigana (解析する) or a katakana word (高タンパク)
    {KindMask({CC_KANJI}), false,
     [](const CTermEntry&, const CTermEntry& b, bool) {
       return kKanjiContinues.Contains(FirstUnit(b)) || b.GetKind() == CC_KATAKANA;
     }},
    // a compound with its continuation, and 〜ク with 質 (高タンパク質)
    {KindMask({TK_COMPOUND}), false,
     [](const CTermEntry& a, const CTermEntry& b, bool) {
       return kCompoundContinues.Contains(FirstUnit(b)) || (LastUnit(a) == u'ク' && FirstUnit(b) == u'質');
     }},
    // katakana before hiragana (key-phrase mode only) or before a kanji word
    {KindMask({CC_KATAKANA}), false,
     [](const CTermEntry&, const CTermEntry& b, bool bKeyPhrase) {
       return (b.GetKind() == CC_HIRAGANA && bKeyPhrase) || b.GetKind() == CC_KANJI;
     }},
};

// The index of the row for each kind, or -1.
inline constexpr auto kRowOfKind = [] {
  std::array<int, kKindCount> rows{};
  rows.fill(-1);
  for (int k = 0; k < kKindCount; ++k)
    for (int r = 0; r < static_cast<int>(std::size(kRows)); ++r)
      if (HasKind(kRows[r].aKinds, k)) rows[k] = r;
  return rows;
}();

}  // namespace compound_join

inline int CompoundJoinKind(const CTermEntry& a, const CTermEntry& b, bool bKeyPhrase) {
  using namespace compound_join;
  if (!IsKind(a.GetKind())) return kNoJoin;
  const int nRow = kRowOfKind[a.GetKind()];
  if (nRow < 0) return kNoJoin;
  const Row& row = kRows[nRow];
  if (row.bKeyPhraseOnly && !bKeyPhrase) return kNoJoin;
  return row.joins(a, b, bKeyPhrase) ? TK_COMPOUND : kNoJoin;
}

}  // namespace lexorin
