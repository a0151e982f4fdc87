// The key-phrase join: phrase-like candidates across particles and script
// boundaries, into compounds (TK_COMPOUND). Key-phrase mode only.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "analysis/rules/join_char_sets.h"
#include "analysis/join_walk.h"

namespace lexorin {
namespace key_phrase_join {

inline constexpr CCodeUnitSet kCaseParticles(std::u16string_view(u"がはを"));
inline constexpr CCodeUnitSet kPredicateEnds(std::u16string_view(u"いうかすたねよわん"));
inline constexpr CCodeUnitSet kDirectionParticles(std::u16string_view(u"にへを"));

// Kinds of a word that takes a following に, へ or を (rule 3).
inline constexpr unsigned kWordKinds =
    KindMask({CC_HALF_DIGIT, CC_HALF_ALPHA, CC_FULL_DIGIT, CC_FULL_ALPHA, CC_KATAKANA, CC_KANJI});
// The walk passes the kinds of kUnjoinedKinds by without asking this pass.
// Rules 1 and 2 look at the text alone: tests/engine/join_rule_assumptions_test.cpp
// checks them.
static_assert((kWordKinds & kUnjoinedKinds) == 0 && !HasKind(kUnjoinedKinds, TK_COMPOUND),
              "a rule of kRules (join_key_phrase.h) applies to an A of a kind that kUnjoinedKinds (join_walk.h) "
              "lists as never joined: take the kind out of kUnjoinedKinds");

struct Rule {
  bool (*fnAppliesTo)(const CJoinSide& a);
  bool (*fnJoins)(const CJoinSide& a, const CJoinSide& b);
};

// The first rule that applies to A decides; when none applies, no join.
inline constexpr Rule kRules[] = {
    // 1. A ends in が, は or を and B ends like a predicate: 問題が + 多い
    {[](const CJoinSide& a) { return kCaseParticles.Contains(LastUnit(a)); },
     [](const CJoinSide&, const CJoinSide& b) { return kPredicateEnds.Contains(LastUnit(b)); }},
    // 2. A ends in ん and B begins with 毛
    {[](const CJoinSide& a) { return LastUnit(a) == u'ん'; },
     [](const CJoinSide&, const CJoinSide& b) { return FirstUnit(b) == u'毛'; }},
    // 3. a word of digits, letters, katakana or kanji, and B begins with に, へ or を
    {[](const CJoinSide& a) { return HasKind(kWordKinds, a.GetKind()); },
     [](const CJoinSide&, const CJoinSide& b) { return kDirectionParticles.Contains(FirstUnit(b)); }},
    // 4. a compound: after katakana, a kanji word or a compound ending in
    //    katakana; after kanji, anything beginning with katakana
    {[](const CJoinSide& a) { return a.GetKind() == TK_COMPOUND; },
     [](const CJoinSide& a, const CJoinSide& b) {
       switch (ClassOf(LastUnit(a))) {
         case CC_KATAKANA:
           return b.GetKind() == CC_KANJI || (b.GetKind() == TK_COMPOUND && ClassOf(LastUnit(b)) == CC_KATAKANA);
         case CC_KANJI:
           return ClassOf(FirstUnit(b)) == CC_KATAKANA;
         default:
           return false;
       }
     }},
};

}  // namespace key_phrase_join

namespace key_phrase_join {

// Rule nRule, if it applies to A: decides into *pnKind and returns true.
// Rules are visited by constant index, so their tests are inlined.
template <std::size_t nRule>
bool ApplyRule(const CJoinSide& a, const CJoinSide& b, int* pnKind) {
  constexpr Rule rule = kRules[nRule];
  if (!rule.fnAppliesTo(a)) return false;
  *pnKind = rule.fnJoins(a, b) ? TK_COMPOUND : kNoJoin;
  return true;
}

template <std::size_t... nRules>
int ApplyRules(const CJoinSide& a, const CJoinSide& b, std::index_sequence<nRules...>) {
  int nKind = kNoJoin;
  (ApplyRule<nRules>(a, b, &nKind) || ...);  // the first rule that applies decides
  return nKind;
}

}  // namespace key_phrase_join

inline int KeyPhraseJoinKind(const CJoinSide& a, const CJoinSide& b) {
  using namespace key_phrase_join;
  return ApplyRules(a, b, std::make_index_sequence<std::size(kRules)>());
}

}  // namespace lexorin
