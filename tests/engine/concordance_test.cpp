#include "glossary/concordance.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "text/utf8_text.h"

namespace lexorin {
namespace {

std::string Utf8(const std::u16string& s) {
  std::string out;
  AppendUtf8(out, s);
  return out;
}

// One occurrence in one text, cut with a given context.
struct CutCase {
  const char* name;
  std::u16string text;
  std::int32_t nPos;
  std::size_t nLength, nContext;
  std::u16string left, term, right;
};

TEST(Concordance, CutsContextsAsTheKwicDoes) {
  const CutCase cases[] = {
      {"middle", u"abcdefghij", 4, 2, 3, u"bcd", u"ef", u"ghi"},
      {"at the start", u"用語の説明", 0, 2, 30, u"", u"用語", u"の説明"},
      {"at the end", u"この用語", 2, 2, 30, u"この", u"用語", u""},
      {"the whole text", u"用語", 0, 2, 30, u"", u"用語", u""},
      {"no context", u"abcdef", 2, 2, 0, u"", u"cd", u""},
      // Line ends read as spaces, CR LF as two: no line holds a break.
      {"line ends", u"ab\r\nテスト\nc", 4, 3, 3, u"b  ", u"テスト", u" c"},
      // Controls shown as the tool shows them, one unit for one.
      {"controls", u"x\tテスト\x1b\x7f\u0085", 2, 3, 30, u"x\u2409", u"テスト", u"\u241b\u2421\uFFFD"},
      // A cut through a pair leaves its half out; a cut beside it keeps the pair.
      {"pair at the left cut", u"𠮷ab用語", 4, 2, 3, u"ab", u"用語", u""},
      {"pair inside the left context", u"𠮷ab用語", 4, 2, 4, u"𠮷ab", u"用語", u""},
      {"pair at the right cut", u"用語a𠮷b", 0, 2, 2, u"", u"用語", u"a"},
      {"pair inside the right context", u"用語a𠮷b", 0, 2, 3, u"", u"用語", u"a𠮷"},
      {"pair in the term", u"x𠮷yz", 1, 3, 1, u"x", u"𠮷y", u"z"},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto lines = BuildConcordance({c.text}, {{c.nPos}}, c.nLength, c.nContext);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Utf8(lines[0].strLeft), Utf8(c.left));
    EXPECT_EQ(Utf8(lines[0].strTerm), Utf8(c.term));
    EXPECT_EQ(Utf8(lines[0].strRight), Utf8(c.right));
    EXPECT_EQ(lines[0].nDocument, 0u);
    EXPECT_EQ(lines[0].nPosition, static_cast<std::size_t>(c.nPos));
  }
}

TEST(Concordance, OneLinePerOccurrenceInDocumentOrder) {
  const std::u16string a = u"用語と用語", b = u"なし", c = u"用語";
  const auto lines = BuildConcordance({a, b, c}, {{0, 3}, {}, {0}}, 2, 30);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].nDocument, 0u);
  EXPECT_EQ(lines[0].nPosition, 0u);
  EXPECT_EQ(Utf8(lines[0].strRight), "と用語");
  EXPECT_EQ(lines[1].nDocument, 0u);
  EXPECT_EQ(lines[1].nPosition, 3u);
  EXPECT_EQ(Utf8(lines[1].strLeft), "用語と");
  EXPECT_EQ(lines[2].nDocument, 2u);
  EXPECT_EQ(lines[2].nPosition, 0u);
}

TEST(Concordance, RefusesOccurrencesOutsideTheText) {
  const std::u16string text = u"用語です";
  EXPECT_THROW(BuildConcordance({text}, {}, 2, 30), std::invalid_argument);
  EXPECT_THROW(BuildConcordance({text}, {{3}}, 2, 30), std::out_of_range);  // ends past the text
  EXPECT_THROW(BuildConcordance({text}, {{-1}}, 2, 30), std::out_of_range);
  EXPECT_THROW(BuildConcordance({text}, {{5}}, 0, 30), std::out_of_range);
  try {
    BuildConcordance({text, text}, {{0}, {9}}, 2, 30);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("document 1"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(" 9 "), std::string::npos) << e.what();
  }
  EXPECT_EQ(BuildConcordance({text}, {{2}}, 2, 30).size(), 1u);  // ends at the text's end
}

// Lines 0 and 5 have the same neighbours everywhere, so place decides
// between them; the right contexts hold U+FF5E and U+20BB7, whose code units
// sort the other way round than their code points.
TEST(Concordance, SortsByNeighboursThenPlace) {
  const struct {
    std::size_t nDoc, nPos;
    std::u16string left, right;
  } rows[] = {
      {0, 10, u"xa", u"b"},   {0, 20, u"ya", u"a𠮷"}, {1, 5, u"b", u"a\uFF5E"},
      {1, 7, u"", u""},       {2, 0, u"a", u"𠮷"},    {2, 9, u"xa", u"b"},
  };
  const struct {
    ConcordanceOrder order;
    std::vector<std::size_t> expected;  // row numbers
  } cases[] = {
      {ConcordanceOrder::kFilePosition, {0, 1, 2, 3, 4, 5}},
      {ConcordanceOrder::kLeft1, {3, 4, 0, 5, 1, 2}},
      {ConcordanceOrder::kLeft2, {3, 4, 2, 0, 5, 1}},
      {ConcordanceOrder::kRight1, {3, 2, 1, 0, 5, 4}},
      {ConcordanceOrder::kRight2, {3, 0, 5, 4, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.order));
    std::vector<ConcordanceLine> lines;
    for (std::size_t i = std::size(rows); i-- > 0;)  // given backwards: place, not input order, breaks ties
      lines.push_back({rows[i].nDoc, rows[i].nPos, rows[i].left, u"用語", rows[i].right});
    SortConcordance(lines, c.order);
    std::vector<std::size_t> got;
    for (const ConcordanceLine& line : lines)
      for (std::size_t i = 0; i < std::size(rows); ++i)
        if (rows[i].nDoc == line.nDocument && rows[i].nPos == line.nPosition) got.push_back(i);
    EXPECT_EQ(got, c.expected);
  }
}

TEST(Concordance, BuiltLinesSortByTheirRightNeighbour) {
  const std::u16string a = u"用語C。用語A", b = u"用語B";
  auto lines = BuildConcordance({a, b}, {{0, 4}, {0}}, 2, 30);
  SortConcordance(lines, ConcordanceOrder::kRight1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(Utf8(lines[0].strRight), "A");
  EXPECT_EQ(Utf8(lines[1].strRight), "B");
  EXPECT_EQ(Utf8(lines[2].strRight), "C。用語A");
}

}  // namespace
}  // namespace lexorin
