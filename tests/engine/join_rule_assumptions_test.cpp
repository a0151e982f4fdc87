// What the fast analysis assumes about the joining rules, asked of every
// rule: no rule joins a candidate of a kind in kUnjoinedKinds (join_walk.h),
// on either side, whatever its text and its neighbour. The walk passes such
// candidates by without asking the rules, and the text is cut into pieces
// and segments where a delimiter run ends (text_pieces.h). A failure names
// the rule's file and the list to change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/join_passes.h"
#include "store_rows.h"

namespace lexorin {
namespace {

using testing::Escaped;

struct NamedRule {
  const char* name;
  const char* file;
  std::function<int(const CJoinSide&, const CJoinSide&)> fnRule;
};

const std::vector<NamedRule>& Rules() {
  static const std::vector<NamedRule> rules = {
      {"the alphanumeric join", "join_alphanumeric.h", AlphanumericJoinKind},
      {"the demonstrative join", "join_demonstrative.h", DemonstrativeJoinKind},
      {"the compound join in keyword mode", "join_compound.h",
       [](const CJoinSide& a, const CJoinSide& b) { return CompoundJoinKind(a, b, false); }},
      {"the compound join in key-phrase mode", "join_compound.h",
       [](const CJoinSide& a, const CJoinSide& b) { return CompoundJoinKind(a, b, true); }},
      {"the key-phrase join", "join_key_phrase.h", KeyPhraseJoinKind},
  };
  return rules;
}

// The texts a candidate of an unjoined kind can have: a run of units of its
// class, ended by the blank after it if one follows; a delimiter run is one
// LF. Every unit of the small classes, with every blank after it; for
// CC_OTHER the units near the scripts the rules read and a spread over the
// rest, the first of them with every blank after it. At most nMax texts.
std::vector<std::u16string> UnjoinedTexts(int nKind, std::size_t nMax) {
  static const std::u16string kBlanks = u" \t|\u3000";
  if (nKind == CC_DELIM) return {u"\n"};
  std::vector<std::u16string> texts;
  for (std::uint32_t u = 0; u <= 0xFFFF && texts.size() < nMax; ++u) {
    if (ClassOf(static_cast<char16_t>(u)) != nKind) continue;
    const bool bNear = u < 0x80 || (u >= 0x3000 && u < 0x3100) || (u >= 0xFF00 && u < 0xFFF0);
    if (nKind == CC_OTHER && !bNear && u % 97 != 0) continue;
    const auto unit = static_cast<char16_t>(u);
    texts.push_back({unit});
    if (nKind != CC_OTHER || texts.size() == 1)
      for (char16_t blank : kBlanks) texts.push_back({unit, blank});
  }
  texts.resize(std::min(texts.size(), nMax));
  return texts;
}

// Neighbour texts: empty, the demonstratives, and each of the code units.
std::vector<std::u16string> NeighbourTexts(const std::vector<char16_t>& units) {
  std::vector<std::u16string> texts = {u"", u"あの", u"この", u"その", u"どの"};
  for (char16_t u : units) texts.push_back(std::u16string(1, u));
  return texts;
}

std::string KindName(int nKind) {
  static const char* const kNames[] = {"CC_DELIM",      "CC_HALF_PUNCT", "CC_FULL_PUNCT", "CC_BLANK",    "CC_OTHER",
                                       "CC_HYPHEN",     "CC_HALF_DIGIT", "CC_HALF_ALPHA", "CC_FULL_DIGIT",
                                       "CC_FULL_ALPHA", "CC_HIRAGANA",   "CC_KATAKANA",   "CC_KANJI",    "TK_COMPOUND"};
  return kNames[nKind];
}

std::string Describe(std::u16string_view text, int nKind) {
  std::ostringstream out;
  out << '"' << Escaped(std::u16string(text)) << "\" (" << KindName(nKind) << ')';
  return out.str();
}

// Asks every rule about every pair of one of the texts of kind nKind and a
// neighbour of any kind, on either side; stops at the first join.
void ExpectNeverJoined(int nKind, const std::vector<std::u16string>& texts,
                       const std::vector<std::u16string>& neighbours) {
  for (const std::u16string& text : texts) {
    const CJoinSide side(text, nKind);
    for (const NamedRule& rule : Rules())
      for (int nOtherKind = 0; nOtherKind < kKindCount; ++nOtherKind)
        for (const std::u16string& otherText : neighbours) {
          const CJoinSide other(otherText, nOtherKind);
          const bool bAsA = rule.fnRule(side, other) != kNoJoin;
          const bool bAsB = !bAsA && rule.fnRule(other, side) != kNoJoin;
          if (!bAsA && !bAsB) continue;
          const std::string strSide = Describe(text, nKind), strOther = Describe(otherText, nOtherKind);
          FAIL() << "kUnjoinedKinds (engine/analysis/join_walk.h) lists " << KindName(nKind) << " as never joined, but "
                 << rule.name << " (engine/" << rule.file << ") joins "
                 << (bAsA ? strSide + " and " + strOther : strOther + " and " + strSide)
                 << ": take the kind out of kUnjoinedKinds, or change the rule";
        }
  }
}

// Neighbours of one code unit of the kana block (where the rules' sets lie)
// or one of each class, against every text of the unjoined kinds.
TEST(JoinRuleAssumptions, UnjoinedKindsAgainstKanaAndEveryClass) {
  std::vector<char16_t> units;
  for (char16_t u = 0x3000; u <= 0x30FF; ++u) units.push_back(u);
  unsigned nSeen = 0;
  for (std::uint32_t u = 0; u <= 0xFFFF; ++u) {
    const int nClass = ClassOf(static_cast<char16_t>(u));
    if (((nSeen >> nClass) & 1) == 0) units.push_back(static_cast<char16_t>(u));
    nSeen |= 1u << nClass;
  }
  const std::vector<std::u16string> neighbours = NeighbourTexts(units);
  for (int nKind = 0; nKind < kKindCount; ++nKind)
    if (HasKind(kUnjoinedKinds, nKind)) ExpectNeverJoined(nKind, UnjoinedTexts(nKind, SIZE_MAX), neighbours);
}

// Neighbours of every single code unit, against a few texts of each
// unjoined kind (the one delimiter text among them: pieces are cut there).
TEST(JoinRuleAssumptions, UnjoinedKindsAgainstEveryCodeUnit) {
  std::vector<char16_t> units;
  for (std::uint32_t u = 0; u <= 0xFFFF; ++u) units.push_back(static_cast<char16_t>(u));
  const std::vector<std::u16string> neighbours = NeighbourTexts(units);
  for (int nKind = 0; nKind < kKindCount; ++nKind)
    if (HasKind(kUnjoinedKinds, nKind)) ExpectNeverJoined(nKind, UnjoinedTexts(nKind, 5), neighbours);
}

}  // namespace
}  // namespace lexorin
