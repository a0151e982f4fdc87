// The key-phrase join: phrase-like candidates across particles and script
// boundaries, into compounds (TK_COMPOUND). Key-phrase mode only.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

#include "join_char_sets.h"
#include "join_walk.h"

namespace lexorin {
namespace key_phrase_join {

inline constexpr CodeUnitSet kCaseParticles(std::u16string_view(u"がはを"));
inline constexpr CodeUnitSet kPredicateEnds(std::u16string_view(u"いうかすたねよわん"));
inline constexpr CodeUnitSet kDirectionParticles(std::u16string_view(u"にへを"));

struct Rule {
  bool (*appliesTo)(const JoinSide& a);
  bool (*joins)(const JoinSide& a, const JoinSide& b);
};

// The first rule that applies to A decides; when none applies, no join.
inline constexpr Rule kRules[] = {
    // 1. A ends in が, は or を and B ends like a predicate: 問題が + 多い
    {[](const JoinSide& a) { return kCaseParticles.Contains(LastUnit(a)); },
     [](const JoinSide&, const JoinSide& b) { return kPredicateEnds.Contains(LastUnit(b)); }},
    // 2. A ends in ん and B begins with 毛
    {[](const JoinSide& a) { return LastUnit(a) == u'ん'; },
     [](const JoinSide&, const JoinSide& b) { return FirstUnit(b) == u'毛'; }},
    // 3. a word of digits, letters, katakana or kanji, and B begins with に, へ or を
    {[](const JoinSide& a) {
       return HasKind(KindMask({CC_HALF_DIGIT, CC_HALF_ALPHA, CC_FULL_DIGIT, CC_FULL_ALPHA, CC_KATAKANA, CC_KANJI}),
                      a.GetKind());
     },
     [](const JoinSide&, const JoinSide& b) { return kDirectionParticles.Contains(FirstUnit(b)); }},
    // 4. a compound: after katakana, a kanji word or a compound ending in
    //    katakana; after kanji, anything beginning with katakana
    {[](const JoinSide& a) { return a.GetKind() == TK_COMPOUND; },
     [](const JoinSide& a, const JoinSide& b) {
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
bool ApplyRule(const JoinSide& a, const JoinSide& b, int* pnKind) {
  constexpr Rule rule = kRules[nRule];
  if (!rule.appliesTo(a)) return false;
  *pnKind = rule.joins(a, b) ? TK_COMPOUND : kNoJoin;
  return true;
}

template <std::size_t... nRules>
int ApplyRules(const JoinSide& a, const JoinSide& b, std::index_sequence<nRules...>) {
  int nKind = kNoJoin;
  (ApplyRule<nRules>(a, b, &nKind) || ...);  // the first rule that applies decides
  return nKind;
}

}  // namespace key_phrase_join

inline int KeyPhraseJoinKind(const JoinSide& a, const JoinSide& b) {
  using namespace key_phrase_join;
  return ApplyRules(a, b, std::make_index_sequence<std::size(kRules)>());
}

}  // namespace lexorin
