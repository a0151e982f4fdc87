/*
 * Checks the lines printed for terms at two levels: entries built by hand go straight to the JSONL
 * and TSV formatters, and a short text goes through the whole tool on standard input. The
 * formatters take pointers, so the entries must outlive each call. Long lists are compared with
 * the joined output of one-entry calls, which makes the short, literal cases the ground the long
 * ones stand on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "term_output.h"

namespace lexorin::test {
namespace {

// The frequency is taken from the number of positions, so the two agree in each entry: {0, 12}
// gives 2.
CTermEntry MakeEntry(std::u16string text, int kind, std::vector<int> positions) {
  CTermEntry e;
  e.SetText(text);
  e.SetKind(kind);
  e.SetFreq(static_cast<int>(positions.size()));
  for (int p : positions) e.m_arrOccur.push_back(TermOccurrence{p});
  return e;
}

TEST(CliOutput, JsonlEscapesControlsAndLoneSurrogates) {
  const CTermEntry a = MakeEntry(u"a\"b\\c\td\x01", CC_HALF_ALPHA, {0, 12});
  // Lengths count UTF-16 code units: x, the lone surrogate, y and the pair for 𠮷 make 5.
  const CTermEntry b = MakeEntry(u"x\xD800y𠮷", CC_OTHER, {5});
  const std::string out = cli::FormatJsonl({&a, &b});
  EXPECT_EQ(out,
            "{\"term\":\"a\\\"b\\\\c\\td\\u0001\",\"kind\":7,\"length\":8,\"freq\":2,\"positions\":[0,12]}\n"
            "{\"term\":\"x\\ud800y\xF0\xA0\xAE\xB7\",\"kind\":4,\"length\":5,\"freq\":1,\"positions\":[5]}\n");
}

TEST(CliOutput, TsvNamesKindsAndEscapesTabs) {
  const CTermEntry a = MakeEntry(u"ABC\t", CC_HALF_ALPHA, {0});
  const CTermEntry b = MakeEntry(u"。。", CC_FULL_PUNCT, {3, 9});
  // A kind without a name leaves its column empty but keeps both tabs, so the later columns stay
  // in place.
  EXPECT_EQ(cli::FormatTsv({&a, &b}), "ABC\\t\t半角英字\t4\t1\n。。\t\t2\t2\n");
  // Backslashes, a lone surrogate, kinds without a name, and a term longer
  // than the room the lines are written into.
  const std::u16string strLong(50'000, u'語');
  std::string strLongUtf8;
  for (int i = 0; i < 50'000; ++i) strLongUtf8 += "語";
  struct Case {
    CTermEntry entry;
    std::string line;
  } cases[] = {
      {MakeEntry(u"C:\\x\t\\", TK_COMPOUND, {1}), "C:\\\\x\\t\\\\\t複合語\t6\t1\n"},
      {MakeEntry(u"a\xDC00", -1, {1, 2, 3}), "a\xEF\xBF\xBD\t\t2\t3\n"},
      {MakeEntry(u"zz", 99, {1}), "zz\t\t2\t1\n"},
      {MakeEntry(strLong, CC_KANJI, {0, 9}), strLongUtf8 + "\t漢字\t50000\t2\n"},
  };
  std::string expected;
  std::vector<const CTermEntry*> entries;
  for (const Case& c : cases) {
    // Each entry is formatted alone first, so a failure in the joined list points at the joining
    // or the buffer growth.
    EXPECT_EQ(cli::FormatTsv({&c.entry}), c.line);
    entries.push_back(&c.entry);
    expected += c.line;
  }
  EXPECT_EQ(cli::FormatTsv(entries), expected);
}

// A long list, written into room reserved ahead and grown as lines come,
// is the lines, in order, of each entry on its own.
TEST(CliOutput, LongTsvListsAreTheLinesOfTheirEntries) {
  std::vector<CTermEntry> store;
  for (int i = 0; i < 40'007; ++i) {
    std::u16string text(1 + i % 9, static_cast<char16_t>(u'ア' + i % 50));
    // At i = 1000 the text is two ア, a tab and 0: length 4, kind 6, frequency 2.
    if (i % 1000 == 0) text += u"\t";
    store.push_back(MakeEntry(text + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)), i % 14,
                              std::vector<int>(1 + i % 3, i)));
  }
  for (const std::size_t nCount : {std::size_t{16383}, store.size()}) {
    std::vector<const CTermEntry*> entries;
    std::string expected;
    for (std::size_t i = 0; i < nCount; ++i) {
      // Pointers are taken only once the store is full, since growing it could move the entries.
      entries.push_back(&store[i]);
      expected += cli::FormatTsv({&store[i]});
    }
    EXPECT_EQ(cli::FormatTsv(entries), expected) << nCount << " entries";
  }
}

TEST(CliAnalyze, ModesAndFormatsFromStdin) {
  const std::string text = "テスト、テスト";
  const CliResult jsonl = RunCli("analyze --format jsonl --mode keyword", &text);
  EXPECT_EQ(jsonl.status, 0);
  // The comma at offset 3 parts the two occurrences, hence positions 0 and 4.
  EXPECT_EQ(jsonl.out, "{\"term\":\"テスト\",\"kind\":11,\"length\":3,\"freq\":2,\"positions\":[0,4]}\n");
  const CliResult tsv = RunCli("analyze", &text);
  EXPECT_EQ(tsv.out, "テスト\tカタカナ\t3\t2\n");
}

}  // namespace
}  // namespace lexorin::test
