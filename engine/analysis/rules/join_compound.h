// The compound join: kanji, katakana and letters with each other and with
// their kana continuations, into compounds (TK_COMPOUND). Both modes; two of
// its joins only in key-phrase mode.
#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

#include "analysis/rules/join_char_sets.h"
#include "analysis/join_walk.h"

namespace lexorin {
namespace compound_join {

inline constexpr CCodeUnitSet kHiraganaBreaks(kHiraganaEndsBeforeKanji);
inline constexpr CCodeUnitSet kKanjiContinues(kKanjiWordContinuations);
inline constexpr CCodeUnitSet kCompoundContinues(kCompoundContinuations);

struct Row {
  unsigned nKindsA;      // the row applies to an A of one of these kinds
  bool bKeyPhraseOnly;  // in keyword mode the row never joins
  bool (*fnJoins)(const CJoinSide& a, const CJoinSide& b, bool bKeyPhrase);
};

// The first row whose kinds hold A's kind decides; an A of any other kind never
// joins. The rows' kinds do not overlap.
inline constexpr Row kRows[] = {
    // letters before a kanji word: ＤＮＡ鑑定
    {KindMask({CC_HALF_ALPHA, CC_FULL_ALPHA}), false,
     [](const CJoinSide&, const CJoinSide& b, bool) { return b.GetKind() == CC_KANJI; }},
    // hiragana before a kanji word, unless it ends like a particle or an
    // inflection: ほぼ完成; also the empty entry an お or ご moved out of
    {KindMask({CC_HIRAGANA}), true,
     [](const CJoinSide& a, const CJoinSide& b, bool) {
       return !kHiraganaBreaks.Contains(LastUnit(a)) && b.GetKind() == CC_KANJI;
     }},
    // a kanji word with its okurigana (解析する) or a katakana word (高タンパク)
    {KindMask({CC_KANJI}), false,
     [](const CJoinSide&, const CJoinSide& b, bool) {
       return kKanjiContinues.Contains(FirstUnit(b)) || b.GetKind() == CC_KATAKANA;
     }},
    // a compound with its continuation, and 〜ク with 質 (高タンパク質)
    {KindMask({TK_COMPOUND}), false,
     [](const CJoinSide& a, const CJoinSide& b, bool) {
       return kCompoundContinues.Contains(FirstUnit(b)) || (LastUnit(a) == u'ク' && FirstUnit(b) == u'質');
     }},
    // katakana before hiragana (key-phrase mode only) or before a kanji word
    {KindMask({CC_KATAKANA}), false,
     [](const CJoinSide&, const CJoinSide& b, bool bKeyPhrase) {
       return (b.GetKind() == CC_HIRAGANA && bKeyPhrase) || b.GetKind() == CC_KANJI;
     }},
};

// The walk passes the kinds of kUnjoinedKinds by without asking this pass.
// What a row asks of B is checked by tests/engine/join_rule_assumptions_test.cpp.
constexpr bool RowsTakeNoUnjoinedKind() {
  for (const Row& r : kRows)
    if ((r.nKindsA & kUnjoinedKinds) != 0) return false;
  return true;
}
static_assert(RowsTakeNoUnjoinedKind(),
              "a row of kRows (join_compound.h) applies to an A of a kind that kUnjoinedKinds (join_walk.h) lists as "
              "never joined: take the kind out of kUnjoinedKinds");

// Row nRow, if it is the one for A: decides into *pnKind and returns true.
// Rows are visited by constant index, so their tests are inlined.
template <std::size_t nRow>
bool ApplyRow(const CJoinSide& a, const CJoinSide& b, bool bKeyPhrase, int* pnKind) {
  constexpr Row row = kRows[nRow];
  if (!HasKind(row.nKindsA, a.GetKind())) return false;
  *pnKind = (!row.bKeyPhraseOnly || bKeyPhrase) && row.fnJoins(a, b, bKeyPhrase) ? TK_COMPOUND : kNoJoin;
  return true;
}

template <std::size_t... nRows>
int ApplyRows(const CJoinSide& a, const CJoinSide& b, bool bKeyPhrase, std::index_sequence<nRows...>) {
  int nKind = kNoJoin;
  (ApplyRow<nRows>(a, b, bKeyPhrase, &nKind) || ...);
  return nKind;
}

}  // namespace compound_join

inline int CompoundJoinKind(const CJoinSide& a, const CJoinSide& b, bool bKeyPhrase) {
  using namespace compound_join;
  return ApplyRows(a, b, bKeyPhrase, std::make_index_sequence<std::size(kRows)>());
}

}  // namespace lexorin
