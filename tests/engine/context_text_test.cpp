/*
 * Checks the text shown around a term's occurrences: a single line, the list of lines for a
 * displayed entry, and the export of the filtered entries. A line has 30 units before the term,
 * padded with spaces where the text has fewer, and at most 34 units from the term's start on. The
 * list and the export are built from such lines. Entries are put straight into the engine's store,
 * so SetText only supplies the text and no analysis is run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin {
namespace {

// A working copy of n distinct-looking characters: 'A' + i % 26.
std::u16string Letters(std::size_t n) {
  std::u16string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char16_t>(u'A' + i % 26);
  return s;
}

// Puts one entry of the given length and occurrences into the store and
// shows it as the only displayed and filtered entry.
CTermEntry& AddShownEntry(CTermEngine& engine, const std::u16string& text, const std::vector<int>& positions) {
  // Only the store is filled here. A caller that needs the entry in a view puts it there, by
  // pushing its address into m_arrDisplayed or by calling ApplyFilter.
  CTermEntry& e = engine.m_lstTerms.emplace_back();
  e.SetText(text);
  e.SetFreq(static_cast<int>(positions.size()));
  for (int p : positions) e.m_arrOccur.push_back(TermOccurrence{p});
  return e;
}

// For the occurrence at 29, one space and the first 63 units make 64. At 80 the line has 30 units
// before the term and the 20 left in the text, with no padding at the end.
TEST(GetContextLine, PaddingAndCutsAroundTheTerm) {
  CTermEngine engine;
  const std::u16string work = Letters(100);
  engine.SetText(work);
  CTermEntry& e = AddShownEntry(engine, u"term", {0, 29, 30, 80, 96});
  struct Case {
    int occur;
    std::u16string line;
  } cases[] = {
      {0, std::u16string(30, u' ') + work.substr(0, 34)},
      {1, std::u16string(1, u' ') + work.substr(0, 63)},
      {2, work.substr(0, 64)},
      {3, work.substr(50, 50)},  // the term ends 16 before the text's end
      {4, work.substr(66, 34)},  // the term runs to the end
  };
  for (const Case& c : cases) {
    const std::u16string line = engine.GetContextLine(&e, c.occur, 4);
    EXPECT_EQ(line, c.line) << "occurrence " << c.occur;
    // Whatever the position, the term starts at column 30.
    EXPECT_EQ(line.substr(30, 4), work.substr(static_cast<std::size_t>(e.m_arrOccur[c.occur].nPos), 4));
  }
  EXPECT_THROW(engine.GetContextLine(&e, 5, 4), std::invalid_argument);
  EXPECT_THROW(engine.GetContextLine(&e, -1, 4), std::invalid_argument);
}

// The term stands at 3, so 27 spaces come first. CR and LF become one space each, which keeps the
// later positions valid, and the tab stays as it is.
TEST(GetContextLine, ShortTextAndLineBreaks) {
  CTermEngine engine;
  engine.SetText(u"前\r\n用語\t後");
  CTermEntry& e = AddShownEntry(engine, u"用語", {3});
  EXPECT_EQ(engine.GetContextLine(&e, 0, 2), std::u16string(27, u' ') + u"前  用語\t後");
}

TEST(GetContextText, WorkedExampleListAndOneLineForms) {
  CTermEngine engine;
  const std::u16string work = Letters(100);
  engine.SetText(work);
  const std::u16string term = work.substr(10, 4);
  engine.m_arrDisplayed.push_back(&AddShownEntry(engine, term, {10, 50, 90}));
  const std::u16string line1 = std::u16string(20, u' ') + work.substr(0, 44);
  const std::u16string line2 = work.substr(20, 64);
  const std::u16string line3 = work.substr(60, 40);

  // The lines take 64, 64 and 40 units plus a line feed each, 171 in all. Each offset is its
  // line's start plus 30: starts at 0, 65 and 130 give 30, 95 and 160.
  int nLength = -1;
  std::vector<int> offsets;
  const std::u16string text = engine.GetContextText(0, &nLength, &offsets);
  EXPECT_EQ(text, line1 + u"\n" + line2 + u"\n" + line3 + u"\n");
  EXPECT_EQ(text.size(), 171u);
  EXPECT_EQ(offsets, (std::vector<int>{30, 95, 160}));
  EXPECT_EQ(nLength, 4);

  // Without an offset list the result is the term, a tab and the line of the first occurrence
  // alone.
  nLength = -1;
  EXPECT_EQ(engine.GetContextText(0, &nLength, nullptr), term + u"\t" + line1 + u"\n");
  EXPECT_EQ(nLength, 4);

  EXPECT_THROW(engine.GetContextText(1, &nLength, &offsets), std::invalid_argument);
  EXPECT_THROW(engine.GetContextText(-1, &nLength, nullptr), std::invalid_argument);
}

TEST(GetContextText, AtMostOneHundredLinesForTheEarliestOccurrences) {
  CTermEngine engine;
  std::u16string work;
  std::vector<int> positions;
  for (int i = 0; i < 150; ++i) {
    positions.push_back(static_cast<int>(work.size()));
    work += u'語';
    // Gaps of 0 to 6 units make neighbouring lines differ, so a line cut for the wrong neighbour
    // shows.
    work.append(static_cast<std::size_t>(i % 7), u'x');
  }
  engine.SetText(work);
  engine.m_arrDisplayed.push_back(&AddShownEntry(engine, u"語", positions));
  int nLength = 0;
  std::vector<int> offsets{-7};  // offsets are appended to what the list holds
  const std::u16string text = engine.GetContextText(0, &nLength, &offsets);
  ASSERT_EQ(offsets.size(), 101u);
  EXPECT_EQ(offsets[0], -7);
  EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 100);
  std::size_t nLineStart = 0;
  for (int i = 0; i < 100; ++i) {
    const std::size_t nEnd = text.find(u'\n', nLineStart);
    EXPECT_EQ(text.substr(nLineStart, nEnd - nLineStart), engine.GetContextLine(engine.m_arrDisplayed[0], i, 1));
    // Offsets count from the start of the whole text, line feeds included, not from the start of
    // their own line.
    EXPECT_EQ(offsets[static_cast<std::size_t>(i) + 1], static_cast<int>(nLineStart) + 30);
    EXPECT_EQ(text[static_cast<std::size_t>(offsets[static_cast<std::size_t>(i) + 1])], u'語');
    nLineStart = nEnd + 1;
  }
}

// Holds three entries whose lines all contain the whole 9-unit text and differ only in their
// padding. BOUND_NONE keeps the length bounds from dropping any of them.
class ExportText : public ::testing::Test {
 protected:
  void SetUp() override {
    // Positions: 漢字 at 0, する at 3, ABC at 6.
    engine.SetText(u"漢字\tする ABC");
    AddShownEntry(engine, u"漢字", {0});
    AddShownEntry(engine, u"する", {3});
    AddShownEntry(engine, u"ABC", {6});
    settings.nLengthMode = BOUND_NONE;
    engine.ApplyFilter(settings);
    // Gives the spaces in front of a text whose term is at p, 27 for する at 3; p must not exceed
    // 30.
    pad = [](int p) { return std::u16string(static_cast<std::size_t>(30 - p), u' '); };
  }
  CTermEngine engine;
  ViewSettings settings;
  std::function<std::u16string(int)> pad;
};

// Shown are the entries that pass the rules as the displayed view was last
// built.
TEST_F(ExportText, BothFormsWithRulesOnAndOff) {
  const std::u16string work = u"漢字\tする ABC";
  const std::u16string l1 = u"漢字\t" + pad(0) + work + u"\n";
  const std::u16string l2 = u"する\t" + pad(3) + work + u"\n";
  const std::u16string l3 = u"ABC\t" + pad(6) + work + u"\n";

  engine.ApplyExclusions(settings);
  // The short form leaves excluded entries out. The full form keeps them and puts a mark column
  // first: empty for an entry that passes, × for one that a rule excludes.
  EXPECT_EQ(engine.BuildExportText(false), l1);
  EXPECT_EQ(engine.BuildExportText(true), u"\t" + l1 + u"×\t" + l2 + u"×\t" + l3);

  settings.bHiraganaRule = false;
  engine.ApplyExclusions(settings);
  EXPECT_EQ(engine.BuildExportText(false), l1 + l2);
  EXPECT_EQ(engine.BuildExportText(true), u"\t" + l1 + u"\t" + l2 + u"×\t" + l3);

  settings.bAlnumRule = false;
  engine.ApplyExclusions(settings);
  EXPECT_EQ(engine.BuildExportText(false), l1 + l2 + l3);
  EXPECT_EQ(engine.BuildExportText(true), u"\t" + l1 + u"\t" + l2 + u"\t" + l3);

  // The export follows the filtered view's current order.
  std::reverse(engine.m_arrFiltered.begin(), engine.m_arrFiltered.end());
  EXPECT_EQ(engine.BuildExportText(false), l3 + l2 + l1);

  engine.m_arrFiltered.clear();
  EXPECT_EQ(engine.BuildExportText(true), u"");
}

}  // namespace
}  // namespace lexorin
