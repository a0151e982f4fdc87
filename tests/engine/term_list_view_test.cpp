/*
 * Checks the free functions that filter, exclude and hide terms. Each takes or yields a TermView,
 * a list of pointers into a store, so the store must stay alive and unresized while its views are
 * in use. The engine serves as the yardstick: the same settings go through its own two steps and
 * through the free functions on a copy of its store, and the texts must agree in order.
 */
#include "glossary/term_list_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/exclusion_rules.h"
#include "analysis/result_filter.h"
#include "analysis/rules/exclusion_patterns.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

// Comparing texts instead of pointers is needed because the engine's views point into its own
// store and the others into the copy.
std::vector<std::u16string> Texts(const TermView& view) {
  std::vector<std::u16string> out;
  for (const CTermEntry* e : view) out.push_back(e->GetText());
  return out;
}

// On a copy of an engine's store, the list filter and rules give what the
// engine's own views give, for settings across every mode and both rules.
TEST(TermListView, SameAsTheEnginesViews) {
  CTermEngine engine;
  engine.SetText(u"形態素解析はABCの辞書を使う。3D画像とPC用の辞書。解析する人。形態素解析の結果、データ・ベース。");
  engine.Analyze(1);
  TermStore copy = engine.m_lstTerms;
  const struct {
    std::u16string filter;
    MatchMode match;
    int lengthMode, lengthBound, freqMode, freqBound;
    bool alnum, hiragana;
  } cases[] = {
      {u"", MATCH_PARTIAL, BOUND_NONE, 0, BOUND_NONE, 0, false, false},
      {u"", MATCH_PARTIAL, BOUND_MIN, 3, BOUND_NONE, 0, true, true},
      {u"解析", MATCH_PREFIX, BOUND_MAX, 4, BOUND_MIN, 2, true, false},
      {u"辞書", MATCH_SUFFIX, BOUND_NONE, 0, BOUND_MAX, 1, false, true},
      {u"辞書", MATCH_EXACT, -1, 0, 3, 0, true, true},
  };
  // Each case only demands that both ways agree; it states no expected terms. ApplyFilter comes
  // before ApplyExclusions, just as ExcludeTerms is given the filtered view.
  for (const auto& c : cases) {
    ViewSettings s;
    s.strFilter = c.filter;
    s.nMatch = c.match;
    s.nLengthMode = c.lengthMode;
    s.nLengthBound = c.lengthBound;
    s.nFreqMode = c.freqMode;
    s.nFreqBound = c.freqBound;
    s.bAlnumRule = c.alnum;
    s.bHiraganaRule = c.hiragana;
    engine.ApplyFilter(s);
    engine.ApplyExclusions(s);
    const TermView filtered = FilterTerms(s, copy);
    EXPECT_EQ(Texts(filtered), Texts(engine.m_arrFiltered));
    EXPECT_EQ(Texts(ExcludeTerms(s, engine.Rules(), filtered)), Texts(engine.m_arrDisplayed));
  }
  // A rule with another pattern is searched, not judged by the built-in one.
  CTermEngine other(CExclusionRules(kAlnumRulePattern, L"解析$"));
  // Same text and same mode as the first engine, so the copied store can stand in for this
  // engine's own terms.
  other.SetText(engine.m_strSource);
  other.Analyze(1);
  ViewSettings s;
  s.nLengthMode = s.nFreqMode = BOUND_NONE;
  other.ApplyFilter(s);
  other.ApplyExclusions(s);
  const std::vector<std::u16string> texts = Texts(ExcludeTerms(s, other.Rules(), FilterTerms(s, copy)));
  EXPECT_EQ(texts, Texts(other.m_arrDisplayed));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"形態素解析"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"解析する"), 1) << "ends in hiragana, but that rule is gone";
}

TEST(TermListView, HideKnownKeepsTheOrder) {
  TermStore store(4);
  const char16_t* texts[] = {u"辞書", u"設定", u"解析", u"データ"};
  TermView view;
  // The store has its full size before the first address is taken, so no later growth can move the
  // entries.
  for (std::size_t i = 0; i < 4; ++i) store[i].SetText(texts[i]), view.push_back(&store[i]);
  CKnownTerms known;
  known.Add(u"設定 ");
  known.Add(u"データ");
  HideKnown(view, known);
  // Here pointers are compared, so the very entries at 0 and 2 must remain. 設定 goes although it
  // was added with a trailing space.
  EXPECT_EQ(view, (TermView{&store[0], &store[2]}));
}

}  // namespace
}  // namespace lexorin
