// TrimSuffix and TrimPrefix against a plain longest match over the rule
// tables, call after call until they report no change; TrimmedEndingsLength
// and TrimmedBeginningsLength against the whole chain of calls.
//
// Input: tokens that build one text of up to 24 code units.
//   00-7F x      a whole ending or beginning of the tables
//   80-FE x      one code unit that occurs in the tables (or a few others)
//   FF x y       the code unit x | y << 8
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/rules/beginning_rules.h"
#include "analysis/rules/ending_rules.h"
#include "engine_invariants.h"
#include "analysis/prefix_trim.h"
#include "analysis/suffix_trim.h"
#include "analysis/term_engine.h"

namespace {

using lexorin::AffixRule;
using lexorin::CTermEngine;
using lexorin::CTermEntry;

constexpr std::size_t kMaxText = 24;
constexpr std::size_t kMaxAffix = 6;

struct Alphabet {
  std::vector<std::u16string_view> affixes;
  std::vector<char16_t> units;
};

const Alphabet& TableAlphabet() {
  static const Alphabet alphabet = [] {
    Alphabet a;
    for (const AffixRule& rule : lexorin::kEndingRules) a.affixes.push_back(rule.strAffix);
    for (const AffixRule& rule : lexorin::kBeginningRules) a.affixes.push_back(rule.strAffix);
    for (std::u16string_view affix : a.affixes)
      for (char16_t u : affix) a.units.push_back(u);
    // Units in no rule: Latin, digit, katakana, kanji, a lone surrogate, a
    // blank and the last code unit.
    for (char16_t u : std::u16string_view(u"A1ア漢\xD800 \xFFFF")) a.units.push_back(u);
    std::sort(a.units.begin(), a.units.end());
    a.units.erase(std::unique(a.units.begin(), a.units.end()), a.units.end());
    return a;
  }();
  return alphabet;
}

std::u16string TextFrom(lexorin::fuzz::ByteReader& in) {
  const Alphabet& alphabet = TableAlphabet();
  std::u16string text;
  while (!in.AtEnd() && text.size() < kMaxText) {
    const std::uint8_t t = in.Byte();
    if (t < 0x80) {
      const std::size_t n = (static_cast<std::size_t>(t) << 8 | in.Byte()) % alphabet.affixes.size();
      text += alphabet.affixes[n];
    } else if (t < 0xFF) {
      const std::size_t n = (static_cast<std::size_t>(t - 0x80) << 8 | in.Byte()) % alphabet.units.size();
      text.push_back(alphabet.units[n]);
    } else {
      const std::uint8_t lo = in.Byte();
      text.push_back(static_cast<char16_t>(lo | in.Byte() << 8));
    }
  }
  text.resize(std::min(text.size(), kMaxText));
  return text;
}

// The cut of the longest row whose affix sits at the end (or start) of the
// text; 0 when none does.
template <std::size_t N>
int ReferenceCut(const AffixRule (&rules)[N], std::u16string_view text, bool bAtEnd) {
  for (std::size_t k = std::min(kMaxAffix, text.size()); k > 0; --k) {
    const std::u16string_view piece = bAtEnd ? text.substr(text.size() - k) : text.substr(0, k);
    for (const AffixRule& rule : rules)
      if (rule.strAffix == piece) return rule.nCut;
  }
  return 0;
}

CTermEntry MakeEntry(const std::u16string& text, std::int32_t nPos) {
  CTermEntry entry;
  entry.SetText(text);
  entry.SetKind(lexorin::TK_COMPOUND);
  entry.SetFreq(1);
  entry.SetOccurrence(lexorin::TermOccurrence{nPos});
  return entry;
}

void CheckSuffixChain(CTermEngine& engine, const std::u16string& text) {
  CTermEntry entry = MakeEntry(text, 7);
  std::u16string expected = text;
  for (std::size_t nCall = 0;; ++nCall) {
    LEXORIN_CHECK(nCall <= text.size());  // each change shortens, so the chain ends
    const int nCut = ReferenceCut(lexorin::kEndingRules, expected, true);
    const int nResult = engine.TrimSuffix(&entry);
    if (nCut > 0) expected.resize(expected.size() - static_cast<std::size_t>(nCut));
    LEXORIN_CHECK(nResult == (nCut > 0 ? 1 : 0));
    LEXORIN_CHECK(entry.GetText() == expected);
    LEXORIN_CHECK(entry.GetKind() == lexorin::TK_COMPOUND && entry.GetFreq() == 1);
    LEXORIN_CHECK(entry.m_arrOccur.size() == 1 && entry.m_arrOccur[0].nPos == 7);
    if (nResult == 0) break;
  }
  // All at once: the number removed.
  LEXORIN_CHECK(lexorin::TrimmedEndingsLength(text) == text.size() - expected.size());
}

void CheckPrefixChain(CTermEngine& engine, const std::u16string& text) {
  CTermEntry entry = MakeEntry(text, 7);
  std::u16string expected = text;
  std::int32_t nExpectedPos = 7;
  for (std::size_t nCall = 0;; ++nCall) {
    LEXORIN_CHECK(nCall <= text.size());
    const int nCut = ReferenceCut(lexorin::kBeginningRules, expected, false);
    const int nResult = engine.TrimPrefix(&entry);
    expected.erase(0, static_cast<std::size_t>(nCut));
    nExpectedPos += nCut;
    LEXORIN_CHECK(nResult == (nCut > 0 ? 1 : 0));
    LEXORIN_CHECK(entry.GetText() == expected);
    LEXORIN_CHECK(entry.GetKind() == lexorin::TK_COMPOUND && entry.GetFreq() == 1);
    LEXORIN_CHECK(entry.m_arrOccur.size() == 1 && entry.m_arrOccur[0].nPos == nExpectedPos);
    if (nResult == 0) break;
  }

  // All at once: the number removed.
  LEXORIN_CHECK(lexorin::TrimmedBeginningsLength(text) == static_cast<std::size_t>(nExpectedPos - 7));

  // Without an occurrence to move, a removal is refused with invalid_argument.
  CTermEntry orphan;
  orphan.SetText(text);
  const int nCut = ReferenceCut(lexorin::kBeginningRules, text, false);
  bool bThrew = false;
  try {
    LEXORIN_CHECK(engine.TrimPrefix(&orphan) == 0);
  } catch (const std::invalid_argument&) {
    bThrew = true;
  }
  LEXORIN_CHECK(bThrew == (nCut > 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lexorin::fuzz::ByteReader in(data, size);
  const std::u16string text = TextFrom(in);
  static CTermEngine engine;  // trimming reads no engine state
  CheckSuffixChain(engine, text);
  CheckPrefixChain(engine, text);
  return 0;
}
