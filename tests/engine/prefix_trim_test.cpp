// TrimPrefix: one leading word per call, by longest match over the
// beginning table; the first occurrence moves with the start of the text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Escaped;

struct PrefixCase {
  std::u16string text;
  std::vector<std::pair<std::u16string, int>> steps;  // text and first position after each call that returns 1
};

constexpr int kStart = 100;

void ExpectPrefixSteps(const PrefixCase& c) {
  CTermEngine engine;
  CTermEntry e;
  e.SetText(c.text);
  e.SetKind(CC_KANJI);
  e.SetOccurrence(TermOccurrence{kStart});
  std::size_t nStep = 0;
  while (engine.TrimPrefix(&e)) {
    ASSERT_LT(nStep, c.steps.size()) << "too many calls return 1 for " << Escaped(c.text);
    EXPECT_EQ(e.GetText(), c.steps[nStep].first) << Escaped(c.text) << ", call " << nStep + 1;
    EXPECT_EQ(e.m_arrOccur[0].nPos, kStart + c.steps[nStep].second) << Escaped(c.text) << ", call " << nStep + 1;
    ++nStep;
  }
  EXPECT_EQ(nStep, c.steps.size()) << Escaped(c.text);
  if (c.steps.empty()) {
    EXPECT_EQ(e.GetText(), c.text);
    EXPECT_EQ(e.m_arrOccur[0].nPos, kStart);
  }
  EXPECT_EQ(e.GetKind(), CC_KANJI);
  EXPECT_EQ(e.m_arrOccur.size(), 1u);
}

TEST(TrimPrefix, LeadingWordsComeOffOneByOne) {
  const PrefixCase cases[] = {
      {u"", {}},
      {u"の", {{u"", 1}}},
      {u"はじめとする条件", {{u"条件", 6}}},
      {u"となっている点", {{u"点", 6}}},
      {u"その他の方法", {{u"の方法", 3}, {u"方法", 4}}},
      {u"翌日の天気", {{u"の天気", 2}, {u"天気", 3}}},
      {u"以前から", {{u"から", 2}}},
      {u"このままで", {{u"で", 4}, {u"", 5}}},
      {u"各国", {{u"国", 1}}},
      {u"各種データ", {{u"データ", 2}}},
      {u"各々", {{u"", 2}}},
      {u"・項目", {{u"項目", 1}}},
      {u"しかしそのまま", {{u"そのまま", 3}, {u"", 7}}},
  };
  for (const PrefixCase& c : cases) ExpectPrefixSteps(c);
}

TEST(TrimPrefix, LongestRowDecides) {
  const PrefixCase cases[] = {
      {u"とその他", {{u"他", 3}}},  // とその, there is no row とその他
      {u"で東京", {{u"東京", 1}}},
      {u"がっこう", {{u"っこう", 1}}},
      {u"のは", {{u"", 2}}},
      {u"できる限り", {{u"限り", 3}}},
  };
  for (const PrefixCase& c : cases) ExpectPrefixSteps(c);
}

TEST(TrimPrefix, ShieldingRowsAndNoRowKeepTheText) {
  for (const char16_t* text : {u"でき上がり", u"です", u"がた", u"はっきり", u"のうち", u"それでも", u"東京", u"ABC"})
    ExpectPrefixSteps({text, {}});
}

// Without an occurrence there is nothing to move: the call fails after the
// text was already cut, and an entry no row matches is left alone.
TEST(TrimPrefix, EntryWithoutOccurrence) {
  CTermEngine engine;
  CTermEntry e;
  e.SetText(u"の方法");
  EXPECT_THROW(engine.TrimPrefix(&e), std::invalid_argument);
  EXPECT_EQ(e.GetText(), u"方法");
  EXPECT_EQ(engine.TrimPrefix(&e), 0);
}

}  // namespace
}  // namespace lexorin
