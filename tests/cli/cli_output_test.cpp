#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "term_output.h"
#include "utf8.h"

namespace lexorin::test {
namespace {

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
  const CTermEntry b = MakeEntry(u"x\xD800y𠮷", CC_OTHER, {5});
  const std::string out = cli::FormatJsonl({&a, &b});
  EXPECT_EQ(out,
            "{\"term\":\"a\\\"b\\\\c\\td\\u0001\",\"kind\":7,\"length\":8,\"freq\":2,\"positions\":[0,12]}\n"
            "{\"term\":\"x\\ud800y\xF0\xA0\xAE\xB7\",\"kind\":4,\"length\":5,\"freq\":1,\"positions\":[5]}\n");
}

TEST(CliOutput, TsvNamesKindsAndEscapesTabs) {
  const CTermEntry a = MakeEntry(u"ABC\t", CC_HALF_ALPHA, {0});
  const CTermEntry b = MakeEntry(u"。。", CC_FULL_PUNCT, {3, 9});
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
    EXPECT_EQ(cli::FormatTsv({&c.entry}), c.line);
    entries.push_back(&c.entry);
    expected += c.line;
  }
  EXPECT_EQ(cli::FormatTsv(entries), expected);
}

// A long list is formatted in two halves at the same time: the lines, in
// order, of each entry on its own.
TEST(CliOutput, LongTsvListsAreTheLinesOfTheirEntries) {
  std::vector<CTermEntry> store;
  for (int i = 0; i < static_cast<int>(cli::kTwoThreadFormatEntries) * 2 + 7; ++i) {
    std::u16string text(1 + i % 9, static_cast<char16_t>(u'ア' + i % 50));
    if (i % 1000 == 0) text += u"\t";
    store.push_back(MakeEntry(text + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)), i % 14,
                              std::vector<int>(1 + i % 3, i)));
  }
  for (const std::size_t nCount : {cli::kTwoThreadFormatEntries - 1, store.size()}) {
    std::vector<const CTermEntry*> entries;
    std::string expected;
    for (std::size_t i = 0; i < nCount; ++i) {
      entries.push_back(&store[i]);
      expected += cli::FormatTsv({&store[i]});
    }
    EXPECT_EQ(cli::FormatTsv(entries), expected) << nCount << " entries";
  }
}

TEST(CliOutput, Utf8RoundTripAndLoneSurrogateReplacement) {
  std::size_t bad = 0;
  const auto decoded = cli::DecodeUtf8("A\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80", &bad);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, u"Aé漢😀");
  EXPECT_EQ(cli::ToUtf8(*decoded), "A\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");
  EXPECT_EQ(cli::ToUtf8(u"a\xDC00"), "a\xEF\xBF\xBD");
  EXPECT_FALSE(cli::DecodeUtf8("ok\xF4\x90\x80\x80", &bad));  // above U+10FFFF
  EXPECT_EQ(bad, 2u);
}

// Long texts are decoded in blocks: a surrogate pair or a multi-byte
// character at any place near a block's end comes out whole.
TEST(CliOutput, Utf8DecodingAcrossBlocks) {
  for (std::size_t nAscii = 4090; nAscii <= 4100; ++nAscii) {
    const std::string bytes = std::string(nAscii, 'a') + "\xF0\x9F\x98\x80\xE6\xBC\xA2" + std::string(9000, 'b');
    std::size_t bad = 0;
    const auto decoded = cli::DecodeUtf8(bytes, &bad);
    ASSERT_TRUE(decoded) << nAscii;
    EXPECT_EQ(*decoded, std::u16string(nAscii, u'a') + u"😀漢" + std::u16string(9000, u'b')) << nAscii;
  }
}

// A long text is decoded in two halves, cut where a character starts:
// random characters of every length come out whole, and a bad sequence
// anywhere (before, at and after the cut, or cut off by it) is reported at
// its own offset, the first one when there are two.
TEST(CliOutput, LongUtf8TextsDecodeAsAWhole) {
  std::mt19937 rng(31);
  const char32_t kPoints[] = {U'a', U'\n', U'é', U'漢', U'ア', U'😀', U'\u07FF', U'\uFFFD', U'\U0010FFFF'};
  std::string bytes;
  std::u16string expected;
  while (bytes.size() < 2 * cli::kTwoThreadDecodeBytes + 5) {
    const char32_t cp = rng() % 3 ? U'a' + static_cast<char32_t>(rng() % 26) : kPoints[rng() % std::size(kPoints)];
    cli::AppendCodePoint(bytes, cp);
    if (cp >= 0x10000) {
      expected += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      expected += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      expected += static_cast<char16_t>(cp);
    }
  }
  std::size_t nBad = 0;
  const auto decoded = cli::DecodeUtf8(bytes, &nBad);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(*decoded == expected);

  const std::size_t nMiddle = bytes.size() / 2;
  for (const std::size_t nAt : {std::size_t{5}, nMiddle - 2, nMiddle - 1, nMiddle, nMiddle + 1, nMiddle + 3,
                                bytes.size() - 1}) {
    std::string broken = bytes;
    broken[nAt] = '\xFF';
    ASSERT_FALSE(cli::DecodeUtf8(broken, &nBad));
    // The bad byte, or the start of the character it broke.
    std::size_t nStart = nAt;
    while ((static_cast<unsigned char>(bytes[nStart]) & 0xC0) == 0x80) --nStart;
    EXPECT_EQ(nBad, nStart) << "a bad byte at " << nAt;
    broken[bytes.size() - 1] = '\xFF';
    ASSERT_FALSE(cli::DecodeUtf8(broken, &nBad));
    EXPECT_EQ(nBad, nStart) << "the first of two";
  }
  // A three-byte character cut short right before the middle.
  std::string cutShort = std::string(nMiddle - 2, 'x') + "\xE6\xBC" + std::string(nMiddle, 'y');
  ASSERT_FALSE(cli::DecodeUtf8(cutShort, &nBad));
  EXPECT_EQ(nBad, nMiddle - 2);
}

TEST(CliAnalyze, ModesAndFormatsFromStdin) {
  const std::string text = "テスト、テスト";
  const CliResult jsonl = RunCli("analyze --format jsonl --mode keyword", &text);
  EXPECT_EQ(jsonl.status, 0);
  EXPECT_EQ(jsonl.out, "{\"term\":\"テスト\",\"kind\":11,\"length\":3,\"freq\":2,\"positions\":[0,4]}\n");
  const CliResult tsv = RunCli("analyze", &text);
  EXPECT_EQ(tsv.out, "テスト\tカタカナ\t3\t2\n");
}

}  // namespace
}  // namespace lexorin::test
