// Key-phrase join: phrase-like candidates across particles and script
// boundaries, into compounds (TK_COMPOUND). Key-phrase mode only. A joined
// entry is not examined again in the same walk.
#include <string_view>

#include "join_passes.h"
#include "join_walk.h"

namespace lexorin {
namespace {

bool IsOneOf(char16_t u, std::u16string_view units) noexcept { return u != 0 && units.find(u) != units.npos; }

struct KeyPhraseRule {
  bool (*appliesTo)(const CTermEntry& a);
  bool (*joins)(const CTermEntry& a, const CTermEntry& b);
};

// The first rule that applies to A decides; when none applies, no join.
constexpr KeyPhraseRule kKeyPhraseRules[] = {
    // 1. A ends in が, は or を and B ends like a predicate: 問題が + 多い
    {[](const CTermEntry& a) { return IsOneOf(LastUnit(a), u"がはを"); },
     [](const CTermEntry&, const CTermEntry& b) { return IsOneOf(LastUnit(b), u"いうかすたねよわん"); }},
    // 2. A ends in ん and B begins with 毛
    {[](const CTermEntry& a) { return LastUnit(a) == u'ん'; },
     [](const CTermEntry&, const CTermEntry& b) { return FirstUnit(b) == u'毛'; }},
    // 3. a word of digits, letters, katakana or kanji, and B begins with に, へ or を
    {[](const CTermEntry& a) {
       return HasKind(KindMask({CC_HALF_DIGIT, CC_HALF_ALPHA, CC_FULL_DIGIT, CC_FULL_ALPHA, CC_KATAKANA, CC_KANJI}),
                      a.GetKind());
     },
     [](const CTermEntry&, const CTermEntry& b) { return IsOneOf(FirstUnit(b), u"にへを"); }},
    // 4. a compound: after katakana, a kanji word or a compound ending in
    //    katakana; after kanji, anything beginning with katakana
    {[](const CTermEntry& a) { return a.GetKind() == TK_COMPOUND; },
     [](const CTermEntry& a, const CTermEntry& b) {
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

int KeyPhraseJoinKind(const CTermEntry& a, const CTermEntry& b) {
  for (const KeyPhraseRule& rule : kKeyPhraseRules)
    if (rule.appliesTo(a)) return rule.joins(a, b) ? TK_COMPOUND : kNoJoin;
  return kNoJoin;
}

}  // namespace

void JoinKeyPhrase(TermStore& store, int bKeyPhrase) {
  if (!bKeyPhrase) return;
  WalkJoining(store, AfterJoin::kSkipPast, KeyPhraseJoinKind);
}

}  // namespace lexorin
