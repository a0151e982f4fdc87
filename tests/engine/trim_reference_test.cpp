// TrimSuffix and TrimPrefix against a slow, plainly correct reading of the
// tables: scan every row, keep the longest one that matches, apply its cut.
// Random texts are built from the tables' own affixes and code units, so
// that matches, near misses and stacked affixes are common.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <span>
#include <string>
#include <vector>

#include "analysis/rules/beginning_rules.h"
#include "analysis/rules/ending_rules.h"
#include "analysis/prefix_trim.h"
#include "analysis/suffix_trim.h"
#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Escaped;

int ReferenceCut(std::span<const AffixRule> rules, std::u16string_view text, bool bAtEnd) {
  const AffixRule* pBest = nullptr;
  for (const AffixRule& r : rules) {
    const bool bMatch = bAtEnd ? text.ends_with(r.strAffix) : text.starts_with(r.strAffix);
    if (bMatch && (pBest == nullptr || r.strAffix.size() > pBest->strAffix.size())) pBest = &r;
  }
  return pBest ? pBest->nCut : 0;
}

class RandomText {
 public:
  explicit RandomText(unsigned seed) : m_rng(seed) {
    for (std::span<const AffixRule> rules : {std::span<const AffixRule>(kEndingRules), std::span<const AffixRule>(kBeginningRules)}) {
      for (const AffixRule& r : rules) {
        m_affixes.push_back(r.strAffix);
        m_units.insert(m_units.end(), r.strAffix.begin(), r.strAffix.end());
      }
    }
    m_units.insert(m_units.end(), {u'ア', u'ー', u'A', u'1', u'漢', u'\n', u' '});
  }

  std::u16string Next() {
    std::u16string text;
    const int nPieces = static_cast<int>(m_rng() % 5);
    for (int i = 0; i < nPieces; ++i) {
      if (m_rng() % 2)
        text += m_affixes[m_rng() % m_affixes.size()];
      else
        text += m_units[m_rng() % m_units.size()];
    }
    return text;
  }

 private:
  std::mt19937 m_rng;
  std::vector<std::u16string_view> m_affixes;
  std::vector<char16_t> m_units;
};

TEST(TrimReference, SuffixAgreesWithLinearScan) {
  CTermEngine engine;
  RandomText gen(20261215);
  int nCut = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::u16string text = gen.Next();
    const int nExpectCut = ReferenceCut(kEndingRules, text, true);
    CTermEntry e;
    e.SetText(text);
    e.SetOccurrence(TermOccurrence{5});
    const int nResult = engine.TrimSuffix(&e);
    ASSERT_EQ(nResult, nExpectCut != 0 ? 1 : 0) << Escaped(text);
    ASSERT_EQ(e.GetText(), text.substr(0, text.size() - nExpectCut)) << Escaped(text);
    ASSERT_EQ(e.m_arrOccur[0].nPos, 5) << Escaped(text);
    nCut += nResult;
  }
  EXPECT_GT(nCut, 30000);  // the texts do exercise the rules
}

TEST(TrimReference, PrefixAgreesWithLinearScan) {
  CTermEngine engine;
  RandomText gen(7);
  int nCut = 0;
  for (int i = 0; i < 100000; ++i) {
    const std::u16string text = gen.Next();
    const int nExpectCut = ReferenceCut(kBeginningRules, text, false);
    CTermEntry e;
    e.SetText(text);
    e.SetOccurrence(TermOccurrence{5});
    const int nResult = engine.TrimPrefix(&e);
    ASSERT_EQ(nResult, nExpectCut != 0 ? 1 : 0) << Escaped(text);
    ASSERT_EQ(e.GetText(), text.substr(nExpectCut)) << Escaped(text);
    ASSERT_EQ(e.m_arrOccur[0].nPos, 5 + nExpectCut) << Escaped(text);
    nCut += nResult;
  }
  EXPECT_GT(nCut, 20000);
}

// The analysis trims all endings, then all leading words, of a candidate in
// one go; that must be what calling TrimSuffix, then TrimPrefix, until each
// returns 0 gives.
TEST(TrimReference, WholeTrimEqualsRepeatedCalls) {
  CTermEngine engine;
  RandomText gen(99);
  for (int i = 0; i < 50000; ++i) {
    const std::u16string text = gen.Next() + gen.Next();
    CTermEntry stepwise;
    stepwise.SetText(text);
    stepwise.SetOccurrence(TermOccurrence{3});
    while (engine.TrimSuffix(&stepwise)) {
    }
    const std::size_t nEndings = TrimmedEndingsLength(text);
    ASSERT_EQ(std::u16string_view(text).substr(0, text.size() - nEndings), stepwise.GetText()) << Escaped(text);
    const std::u16string untrimmedStart = stepwise.GetText();
    while (engine.TrimPrefix(&stepwise)) {
    }
    const std::size_t nBeginnings = TrimmedBeginningsLength(untrimmedStart);
    ASSERT_EQ(std::u16string_view(untrimmedStart).substr(nBeginnings), stepwise.GetText()) << Escaped(text);
    ASSERT_EQ(stepwise.m_arrOccur[0].nPos, 3 + static_cast<int>(nBeginnings)) << Escaped(text);
  }
}

}  // namespace
}  // namespace lexorin
