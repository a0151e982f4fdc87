/*
 * Drives CTermEngine directly and checks its public members after each call, with no filter or
 * export step in between. SetText fills the source text and a working copy of equal length,
 * Analyze fills the term store from them, and Reset clears the store together with the views that
 * point into it. The last test builds the exclusion rules on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/rules/exclusion_patterns.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace lexorin {
namespace {

TEST(SetText, EmptyTextLeavesEverythingEmpty) {
  CTermEngine engine;
  engine.SetText(u"");
  engine.Analyze(1);
  EXPECT_TRUE(engine.m_strSource.empty());
  EXPECT_TRUE(engine.m_strWork.empty());
  EXPECT_TRUE(engine.m_lstTerms.empty());
}

TEST(SetText, WorkingCopyHasSpacesForLineBreaks) {
  CTermEngine engine;
  const std::u16string text = u"行1\r\n行2\n\r行3\r";
  engine.SetText(text);
  EXPECT_EQ(engine.m_strSource, text);
  // Each CR or LF becomes one space, so a CR LF pair gives two and an offset in one string is
  // valid in the other.
  EXPECT_EQ(engine.m_strWork, u"行1  行2  行3 ");
  EXPECT_EQ(engine.m_strWork.size(), engine.m_strSource.size());
}

// A text that is a view of the engine's own source text or working copy is
// taken as it was before the call.
TEST(SetText, ViewsOfTheEnginesOwnTexts) {
  std::u16string text, work;
  for (int i = 0; i < 20'000; ++i) {
    // Unit 0 is a line feed, since 0 divides by both numbers and 1009 is tested first; unit 983 is
    // the first carriage return.
    const char16_t u = i % 1009 == 0 ? u'\n' : i % 983 == 0 ? u'\r' : static_cast<char16_t>(0x4E00 + i % 5000);
    text += u;
    work += u == u'\n' || u == u'\r' ? u' ' : u;
  }
  CTermEngine engine;
  engine.SetText(std::u16string_view(text));
  EXPECT_EQ(engine.m_strSource, text);
  EXPECT_EQ(engine.m_strWork, work);
  engine.SetText(std::u16string(text));
  EXPECT_EQ(engine.m_strSource, text);
  EXPECT_EQ(engine.m_strWork, work);

  engine.SetText(std::u16string_view(engine.m_strSource));
  EXPECT_EQ(engine.m_strSource, text);
  EXPECT_EQ(engine.m_strWork, work);
  // The view starts one unit into the string being replaced, so source and destination overlap;
  // the leading line feed is dropped.
  engine.SetText(std::u16string_view(engine.m_strSource).substr(1));
  EXPECT_EQ(engine.m_strSource, text.substr(1));
  EXPECT_EQ(engine.m_strWork, work.substr(1));
  // The working copy has no line breaks left, so both strings end up equal.
  engine.SetText(std::u16string_view(engine.m_strWork));
  EXPECT_EQ(engine.m_strSource, work.substr(1));
  EXPECT_EQ(engine.m_strWork, work.substr(1));
}

TEST(Reset, EmptiesStoreAndViewsButKeepsWorkingCopyAndRules) {
  CTermEngine engine;
  engine.SetText(u"テスト、テスト");
  engine.Analyze(0);
  // Stops here on an empty store, because the next lines take the address of entry 0.
  ASSERT_FALSE(engine.m_lstTerms.empty());
  // The views hold plain pointers to store entries, which would dangle if Reset emptied only the
  // store.
  engine.m_arrFiltered.push_back(&engine.m_lstTerms[0]);
  engine.m_arrDisplayed.push_back(&engine.m_lstTerms[0]);
  EXPECT_EQ(engine.Reset(), 1);
  EXPECT_TRUE(engine.m_strSource.empty());
  EXPECT_TRUE(engine.m_lstTerms.empty());
  EXPECT_TRUE(engine.m_arrFiltered.empty());
  EXPECT_TRUE(engine.m_arrDisplayed.empty());
  EXPECT_EQ(engine.m_strWork, u"テスト、テスト");
}

TEST(ExclusionRules, PatternsCompiledFromTheirFixedTexts) {
  EXPECT_EQ(kAlnumRulePattern.size(), 59u);
  EXPECT_EQ(kHiraganaRulePattern.size(), 15u);
  // Compiled: each rule excludes a text of its own.
  const ViewSettings s;
  const CExclusionRules rules;
  EXPECT_FALSE(rules.PassesAlnumRule(s, u"ABC"));
  EXPECT_FALSE(rules.PassesHiraganaRule(s, u"する"));
  // A pattern that does not compile is refused when the rules are made.
  EXPECT_THROW(CExclusionRules(L"[", L"x"), std::invalid_argument);
  // The first pattern is valid here, so the throw must come from the second.
  EXPECT_THROW(CExclusionRules(L"x", L"(x"), std::invalid_argument);
}

}  // namespace
}  // namespace lexorin
