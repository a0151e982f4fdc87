#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/result_filter.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace lexorin {
namespace {

// No bounds and both rules off, so one setting is tested at a time.
ViewSettings Cleared() {
  ViewSettings s;
  s.nLengthMode = BOUND_NONE;
  s.nFreqMode = BOUND_NONE;
  s.bAlnumRule = false;
  s.bHiraganaRule = false;
  return s;
}

ViewSettings WithMatch(ViewSettings s, int nMode) {
  s.nMatch = static_cast<MatchMode>(nMode);
  return s;
}

TEST(MatchesFilter, StringModes) {
  struct Case {
    std::u16string filter;
    int mode;
    std::u16string text;
    bool passes;
  } cases[] = {
      {u"", MATCH_PARTIAL, u"abc", true},
      {u"", MATCH_PREFIX, u"abc", true},
      {u"", MATCH_SUFFIX, u"abc", true},
      {u"", MATCH_EXACT, u"abc", false},
      {u"", MATCH_EXACT, u"", true},
      {u"ab", MATCH_SUFFIX, u"xab", true},
      {u"ab", MATCH_SUFFIX, u"abab", true},
      {u"ab", MATCH_SUFFIX, u"ab", true},
      {u"ab", MATCH_SUFFIX, u"abx", false},
      {u"ab", MATCH_SUFFIX, u"b", false},   // the filter is one code unit longer than the term
      {u"xab", MATCH_SUFFIX, u"ab", false},
      {u"形態", MATCH_PREFIX, u"形態素", true},
      {u"形態", MATCH_PREFIX, u"非形態", false},
      {u"形態", MATCH_PREFIX, u"形", false},
      {u"態", MATCH_PARTIAL, u"非形態素", true},
      {u"態素解", MATCH_PARTIAL, u"形態素", false},
      {u"abc", MATCH_EXACT, u"abc", true},
      {u"abc", MATCH_EXACT, u"ABC", false},
      {u"ＡＢＣ", MATCH_EXACT, u"ABC", false},
      {u"abc", MATCH_EXACT, u"abcd", false},
      {u"abc", 4, u"abc", false},   // an undefined mode passes nothing
      {u"abc", -1, u"abc", false},
  };
  CTermEngine engine;
  ViewSettings s;
  s = Cleared();
  for (const Case& c : cases) {
    s.strFilter = c.filter;
    const unsigned nLength = static_cast<unsigned>(c.text.size());
    EXPECT_EQ(MatchesFilter(WithMatch(s, static_cast<MatchMode>(c.mode)), nLength, 1, c.text), c.passes)
        << "mode " << c.mode << " filter " << std::string(c.filter.begin(), c.filter.end()) << " case #"
        << (&c - cases);
  }
}

TEST(MatchesFilter, LengthAndFrequencyBounds) {
  struct Case {
    int lengthMode, lengthBound, freqMode, freqBound;
    unsigned length;
    int freq;
    bool passes;
  } cases[] = {
      {BOUND_MIN, 3, BOUND_NONE, 0, 3, 1, true},
      {BOUND_MIN, 3, BOUND_NONE, 0, 2, 1, false},
      {BOUND_MAX, 3, BOUND_NONE, 0, 3, 1, true},
      {BOUND_MAX, 3, BOUND_NONE, 0, 4, 1, false},
      {BOUND_NONE, 0, BOUND_MIN, 3, 1, 3, true},
      {BOUND_NONE, 0, BOUND_MIN, 3, 1, 2, false},
      {BOUND_NONE, 0, BOUND_MAX, 3, 1, 3, true},
      {BOUND_NONE, 0, BOUND_MAX, 3, 1, 4, false},
      {-1, 100, -1, 100, 1, 1, true},              // no selection: no bound
      {3, 0, BOUND_NONE, 0, 5, 5, false},          // a mode above 2 passes nothing
      {BOUND_NONE, 0, 7, 0, 5, 5, false},
      {BOUND_MIN, -1, BOUND_NONE, 0, 1000, 1, false},  // negative length bound is huge unsigned
      {BOUND_MAX, -1, BOUND_NONE, 0, 1000, 1, true},
      {BOUND_NONE, 0, BOUND_MIN, -5, 1, 1, true},   // frequency compares signed
      {BOUND_NONE, 0, BOUND_MAX, -5, 1, 1, false},
      {BOUND_NONE, 0, BOUND_MAX, -5, 1, -6, true},
      {BOUND_MIN, 2, BOUND_MAX, 2, 2, 3, false},    // both bounds must pass
      {BOUND_MIN, 2, BOUND_MAX, 3, 2, 3, true},
  };
  CTermEngine engine;
  ViewSettings s;
  s = Cleared();
  for (const Case& c : cases) {
    s.nLengthMode = c.lengthMode;
    s.nLengthBound = c.lengthBound;
    s.nFreqMode = c.freqMode;
    s.nFreqBound = c.freqBound;
    EXPECT_EQ(MatchesFilter(WithMatch(s, MATCH_PARTIAL), c.length, c.freq, u"x"), c.passes) << "case #" << (&c - cases);
  }
}

// Fills the store directly with entries of the given texts and frequencies.
void FillStore(CTermEngine& engine, const std::vector<std::pair<std::u16string, int>>& terms) {
  engine.Reset();
  for (const auto& [text, freq] : terms) {
    CTermEntry& e = engine.m_lstTerms.emplace_back();
    e.SetText(text);
    e.SetFreq(freq);
    e.m_arrOccur.push_back(TermOccurrence{0});
  }
}

std::vector<std::u16string> Texts(const TermView& view) {
  std::vector<std::u16string> out;
  for (const CTermEntry* e : view) out.push_back(e->GetText());
  return out;
}

TEST(ApplyFilter, KeepsStoreOrderAndLeavesDisplayedViewAlone) {
  CTermEngine engine;
  ViewSettings s;
  FillStore(engine, {{u"形態素", 2}, {u"形態", 5}, {u"非形態素", 1}, {u"形態素解析", 3}});
  s = Cleared();
  engine.m_arrDisplayed.push_back(&engine.m_lstTerms[1]);
  s.strFilter = u"形態素";
  engine.ApplyFilter(s);
  EXPECT_EQ(Texts(engine.m_arrFiltered), (std::vector<std::u16string>{u"形態素", u"非形態素", u"形態素解析"}));
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"形態"});
  s.nFreqMode = BOUND_MIN;
  s.nFreqBound = 2;
  engine.ApplyFilter(WithMatch(s, MATCH_PREFIX));
  EXPECT_EQ(Texts(engine.m_arrFiltered), (std::vector<std::u16string>{u"形態素", u"形態素解析"}));
}

TEST(ExclusionRules, AlnumRuleExamples) {
  CTermEngine engine;
  ViewSettings s;
  s.bHiraganaRule = false;
  for (const char16_t* t : {u"ABC", u"ＡＢＣ１２３", u"3D画像", u"2007年", u"Ver.2", u"PC用", u"・", u" 漢字", u"\t漢字",
                            u"A.b　c．漢字", u"　"})
    EXPECT_FALSE(engine.Rules().PassesAlnumRule(s, t)) << std::u16string(t).size();
  for (const char16_t* t : {u"画像3D", u"A画B", u"2007年度版A", u"漢字", u"", u"-1", u"Ａ漢ａ", u"\\漢字"})
    EXPECT_TRUE(engine.Rules().PassesAlnumRule(s, t)) << std::u16string(t).size();
  s.bAlnumRule = false;
  EXPECT_TRUE(engine.Rules().PassesAlnumRule(s, u"ABC"));
}

TEST(ExclusionRules, HiraganaRuleExamples) {
  CTermEngine engine;
  ViewSettings s;
  s.bAlnumRule = false;
  for (const char16_t* t : {u"する", u"解析する", u"お客様", u"あ", u"ん漢", u"漢あ"}) EXPECT_FALSE(engine.Rules().PassesHiraganaRule(s, t));
  for (const char16_t* t : {u"漢字", u"カタカナ", u"ぁ漢", u"漢ゔ", u"漢あ字", u""}) EXPECT_TRUE(engine.Rules().PassesHiraganaRule(s, t));
  s.bHiraganaRule = false;
  EXPECT_TRUE(engine.Rules().PassesHiraganaRule(s, u"する"));
}

// The rules see one character per UTF-16 code unit: a surrogate is never
// combined with its partner, so "not in S" and "[^...]" match each half.
TEST(ExclusionRules, OneCharacterPerCodeUnit) {
  CTermEngine engine;
  ViewSettings s;
  const std::u16string kEmoji = u"\U0001F600";  // two code units
  ASSERT_EQ(kEmoji.size(), 2u);
  s.bHiraganaRule = false;
  // S characters then two non-S code units: excluded as "S+ then non-S only".
  EXPECT_FALSE(engine.Rules().PassesAlnumRule(s, u"AB" + kEmoji));
  // An S character after the pair keeps the term.
  EXPECT_TRUE(engine.Rules().PassesAlnumRule(s, u"AB" + kEmoji + u"C"));
  // A lone low surrogate between S characters.
  EXPECT_TRUE(engine.Rules().PassesAlnumRule(s, u"A\xDC00" u"B"));
  EXPECT_FALSE(engine.Rules().PassesAlnumRule(s, u"A\xD800"));
  s.bAlnumRule = false;
  s.bHiraganaRule = true;
  // A hiragana next to either half still sits at the term's start or end.
  EXPECT_FALSE(engine.Rules().PassesHiraganaRule(s, kEmoji + u"あ"));
  EXPECT_FALSE(engine.Rules().PassesHiraganaRule(s, u"あ\xDC00"));
  EXPECT_TRUE(engine.Rules().PassesHiraganaRule(s, u"\xD800" u"あ\xDC00"));
  // Filtering also counts code units: the high half alone is a prefix.
  s.nLengthMode = BOUND_NONE;
  s.strFilter = u"\xD83D";
  EXPECT_TRUE(MatchesFilter(WithMatch(s, MATCH_PREFIX), 2, 1, kEmoji));
  EXPECT_FALSE(MatchesFilter(WithMatch(s, MATCH_SUFFIX), 2, 1, kEmoji));
}

TEST(ApplyExclusions, KeepsFilteredOrderAndFollowsTheSwitches) {
  CTermEngine engine;
  ViewSettings s;
  FillStore(engine, {{u"漢字", 1}, {u"ABC", 1}, {u"解析する", 1}, {u"画像3D", 1}, {u"PC用", 1}, {u"カタカナ", 1}});
  s = Cleared();
  engine.ApplyFilter(s);
  std::reverse(engine.m_arrFiltered.begin(), engine.m_arrFiltered.end());  // as a column sort would

  struct Case {
    bool alnum, hiragana;
    std::vector<std::u16string> shown;
  } cases[] = {
      {true, true, {u"カタカナ", u"画像3D", u"漢字"}},
      {true, false, {u"カタカナ", u"画像3D", u"解析する", u"漢字"}},
      {false, true, {u"カタカナ", u"PC用", u"画像3D", u"ABC", u"漢字"}},
      {false, false, {u"カタカナ", u"PC用", u"画像3D", u"解析する", u"ABC", u"漢字"}},
      {true, true, {u"カタカナ", u"画像3D", u"漢字"}},  // again, from the verdicts kept
  };
  for (const Case& c : cases) {
    s.bAlnumRule = c.alnum;
    s.bHiraganaRule = c.hiragana;
    engine.ApplyExclusions(s);
    EXPECT_EQ(Texts(engine.m_arrDisplayed), c.shown) << c.alnum << c.hiragana;
  }
}

TEST(ApplyExclusions, EntriesOutsideTheStoreAreSearchedDirectly) {
  CTermEngine engine;
  ViewSettings s;
  FillStore(engine, {{u"漢字", 1}});
  CTermEntry outside;
  outside.SetText(u"する");
  engine.m_arrFiltered = {&engine.m_lstTerms[0], &outside};
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"漢字"});
  outside.SetText(u"漢字語");
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), (std::vector<std::u16string>{u"漢字", u"漢字語"}));
}

// Analyses a text in keyword mode and rebuilds both views with no bounds.
void AnalyseAndRefresh(CTermEngine& engine, ViewSettings& s, std::u16string_view text) {
  engine.SetText(text);
  engine.Analyze(0);
  s.nLengthMode = BOUND_NONE;
  engine.ApplyFilter(s);
  engine.ApplyExclusions(s);
}

// Verdicts kept with entries must not outlive them.
TEST(ApplyExclusions, NewAnalysisOrStoreGivesFreshVerdicts) {
  CTermEngine engine;
  ViewSettings s;
  AnalyseAndRefresh(engine, s, u"漢字です。ABCです。");
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"漢字"});

  engine.SetText(u"ABCです。漢字です。");  // same number of entries, other order
  engine.Analyze(0);
  engine.ApplyFilter(s);
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"漢字"});

  // A new analysis without a new text through SetText.
  engine.m_strSource = u"漢字です。ABCです。";
  engine.Analyze(0);
  engine.ApplyFilter(s);
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"漢字"});

  FillStore(engine, {{u"ABC", 1}, {u"漢字", 1}, {u"する", 1}});
  engine.m_arrFiltered = {&engine.m_lstTerms[0], &engine.m_lstTerms[1], &engine.m_lstTerms[2]};
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"漢字"});
}

// Store entries stay the caller's to change (the views only read them):
// after a change, the next refresh, or ApplyExclusions alone, decides on the
// text as it is then, and so does the export.
TEST(ApplyExclusions, ChangedTermsGetTheirNewVerdict) {
  CTermEngine engine;
  ViewSettings s;
  AnalyseAndRefresh(engine, s, u"形態素解析、ABC、専門用語、する");
  ASSERT_EQ(Texts(engine.m_arrDisplayed), (std::vector<std::u16string>{u"形態素解析", u"専門用語"}));
  ASSERT_EQ(engine.m_lstTerms[1].GetText(), u"ABC");

  // Set anew, then refreshed as a filter change does.
  engine.m_lstTerms[0].SetText(u"ABC形態素");
  engine.ApplyFilter(s);
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), std::vector<std::u16string>{u"専門用語"});
  // Changed in place, then the displayed view alone, as a column sort does.
  engine.m_lstTerms[1].GetText() = u"解析";
  engine.ApplyExclusions(s);
  EXPECT_EQ(Texts(engine.m_arrDisplayed), (std::vector<std::u16string>{u"解析", u"専門用語"}));
  engine.m_lstTerms[2].GetText().insert(0, u"それ");
  const std::u16string strExport = engine.BuildExportText(true);
  EXPECT_NE(strExport.find(u"\n\u00D7\tそれ専門用語\t"), std::u16string::npos);
}

}  // namespace
}  // namespace lexorin
