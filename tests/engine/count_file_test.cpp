/*
 * Checks the text form of term counts: writing it, recognising it, reading it back, refusing
 * malformed input and merging two sets. Small cases build a TermCounts by hand with Counts and
 * compare it with exact file text or error messages. The random test at the end takes documents
 * through the engine, the corpus merger and CountsOf, then holds the written file against
 * ReferenceCountFile. Parsing and merging report failure by returning false with a message, and
 * leave their target as it was.
 */
#include "glossary/count_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "corpus_reference.h"
#include "text/utf8_text.h"

namespace lexorin {

// Failures show the counts as their file.
void PrintTo(const TermCounts& counts, std::ostream* os) { *os << "\n" << FormatCountFile(counts); }

namespace {

// Derives nSize from the frequencies, so the result always agrees with its own n= value, which the
// parser checks.
TermCounts Counts(std::vector<CountedTerm> terms, std::int64_t nFiles, int bKeyPhrase = 1) {
  TermCounts counts;
  counts.bKeyPhrase = bKeyPhrase;
  counts.nFiles = nFiles;
  for (const CountedTerm& t : terms) counts.nSize += t.nFreq;
  // Terms are held sorted by UTF-16 code units, unlike the file, which goes by frequency first.
  // Without this sort, equality with parsed or merged counts would depend on the order in which a
  // test lists its terms.
  std::sort(terms.begin(), terms.end(), [](const auto& a, const auto& b) { return a.strTerm < b.strTerm; });
  counts.lstTerms = std::move(terms);
  return counts;
}

TEST(CountFile, WritesTheHeaderEscapesAndOrder) {
  const TermCounts counts = Counts({{u"設定", 12, 3, 2},
                                    {u"a\tb", 7, 5, 1},
                                    {u"x\\y\nz\r", 13, 3, 3},
                                    {u"データ", 11, 9, 3}},
                                   3);
  // n is the sum of the frequencies, 3 + 5 + 3 + 9 = 20. The lines follow frequency downwards, 9,
  // 5, 3, 3, whatever order the terms were given in.
  EXPECT_EQ(FormatCountFile(counts),
            "# lexorin-counts 1 mode=keyphrase blanks=folded n=20 files=3\n"
            "データ\t11\t9\t3\n"
            "a\\tb\t7\t5\t1\n"
            "x\\\\y\\nz\\r\t13\t3\t3\n"  // equal freq: by code units, x before 設
            "設定\t12\t3\t2\n");
  TermCounts read;
  std::string error;
  // The parser takes UTF-16 text, so the UTF-8 bytes are decoded first.
  ASSERT_TRUE(ParseCountFile(*DecodeUtf8(FormatCountFile(counts), nullptr), &read, &error)) << error;
  EXPECT_EQ(read, counts);
}

TEST(CountFile, ReadsCrLfAndAMark) {
  TermCounts read;
  std::string error;
  ASSERT_TRUE(ParseCountFile(u"\uFEFF# lexorin-counts 1 files=2 n=4 blanks=kept mode=keyword\r\n設定\t12\t4\t2\r\n",
                             &read, &error))
      << error;
  // The last argument, 0, matches mode=keyword; n=4 follows from the single frequency.
  TermCounts expected = Counts({{u"設定", 12, 4, 2}}, 2, 0);
  expected.bFoldedBlanks = false;
  EXPECT_EQ(read, expected) << "keys in any order";
  // Recognition looks at the opening words alone: version 2 is still a count file here, though the
  // parser refuses it.
  EXPECT_TRUE(IsCountFileText(u"# lexorin-counts 2 mode=x"));
  EXPECT_FALSE(IsCountFileText(u"# lexorin-count"));
}

// A count file is one however it was saved, and even with blank lines in
// front (which the parser then refuses): never a text to analyse.
TEST(CountFile, RecognisedInEveryEncodingAndAfterBlankLines) {
  const std::string header = "# lexorin-counts 1 mode=keyword blanks=folded n=1 files=1\n";
  std::string utf16le, utf16be;
  // The header is plain ASCII, so a zero byte after or before each character gives its UTF-16 form
  // in either byte order.
  for (char c : header) utf16le += std::string{c, '\0'}, utf16be += std::string{'\0', c};
  // Blank lines may precede the header, even one made of spaces, but spaces on the header's own
  // line may not. The cut UTF-16 case keeps 20 bytes, or 10 characters, and so ends at "#
  // lexorin-".
  struct Case {
    std::string bytes;
    bool bCounts;
  } cases[] = {
      {header, true},
      {"\xEF\xBB\xBF" + header, true},
      {"\xFF\xFE" + utf16le, true},
      {utf16le, true},
      {"\xFE\xFF" + utf16be, true},
      {utf16be, true},
      {"\n\r\n  \n" + header, true},
      {"\r" + header, true},
      {"  " + header, false},
      {"x\n" + header, false},
      {"# lexorin-counts", false},  // cut short
      {"\xFF\xFE" + utf16le.substr(0, 20), false},
      {"テスト\n" + header, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StartsAsCountFile(c.bytes), c.bCounts) << c.bytes;
    // The decoded text tells the same (here for the UTF-8 cases).
    std::size_t nBad = 0;
    // Zero bytes mark the UTF-16 cases. Those without a mark would pass as valid UTF-8 and decode
    // to text full of NULs, so they are left out.
    if (const std::optional<std::u16string> text = DecodeUtf8(c.bytes, &nBad);
        text && c.bytes.find('\0') == std::string::npos) {
      EXPECT_EQ(IsCountFileText(*text), c.bCounts) << c.bytes;
    }
  }
  TermCounts counts;
  std::string error;
  std::u16string blankFirst = u"\n";
  blankFirst += *DecodeUtf8(header, nullptr);
  // The same text counts as a count file above, so the user gets this message and not an analysis
  // of the file as prose.
  EXPECT_FALSE(ParseCountFile(blankFirst, &counts, &error));
  EXPECT_EQ(error, "line 1: blank; a count file starts with its header \"# lexorin-counts \" on line 1");
}

TEST(CountFile, MalformedFilesNameTheLine) {
  // The cases built on this header have to respect n=5 and files=2 except where they test them. In
  // the duplicate-term case the frequencies are 3 + 1 + 1 = 5, so the repeated term is its one
  // error.
  const std::u16string kHead = u"# lexorin-counts 1 mode=keyphrase blanks=folded n=5 files=2\n";
  const struct {
    std::u16string text;
    std::string error;
  } cases[] = {
      {u"", "line 1: empty file"},
      {u"term\t1\t1\t1\n", "line 1: not a count file"},
      {u"# lexorin-counts 2 mode=keyphrase blanks=folded n=0 files=0\n", "line 1: count-file version 2; this program reads version 1"},
      {u"# lexorin-counts one\n", "line 1: not a count-file version"},
      {u"# lexorin-counts 1 mode=keyphrase blanks=folded n=0\n", "line 1: no files= on the first line"},
      {u"# lexorin-counts 1 mode=keyphrase mode=keyword\n", "line 1: mode= given twice"},
      {u"# lexorin-counts 1 mode=fast blanks=folded n=0 files=0\n", "line 1: bad mode= value \"fast\""},
      {u"# lexorin-counts 1 mode=keyphrase blanks=folded n=-1 files=0\n", "line 1: bad n= value \"-1\""},
      {u"# lexorin-counts 1 mode=keyphrase colour=red\n", "line 1: unknown setting \"colour=red\""},
      {kHead + u"設定\t12\t5\n", "line 2: expected 4 TAB-separated columns"},
      {kHead + u"設定\t12\t4\t1\nx\ty\t1\t1\n", "line 3: bad kind \"y\""},
      {kHead + u"設定\t14\t5\t1\n", "line 2: bad kind \"14\""},
      {kHead + u"設定\t12\t0\t1\n", "line 2: bad freq \"0\""},
      {kHead + u"設定\t12\t5\t6\n", "line 2: bad docs \"6\""},
      {kHead + u"設定\t12\t5\t3\n", "line 2: bad docs \"3\" (a whole number from 1 to freq, at most files=2)"},
      {kHead + u"設\\x定\t12\t5\t1\n", "line 2: unknown escape \\x"},
      {kHead + u"設定\\\t12\t5\t1\n", "line 2: a backslash ends the term"},
      {kHead + u"\t12\t5\t1\n", "line 2: empty term"},
      {kHead + u"設定\t12\t3\t1\nデータ\t11\t1\t1\n設定\t12\t1\t1\n", "line 4: the term \"設定\" is also on line 2"},
      {kHead + u"設定\t12\t4\t1\n", "line 1: n=5 but the freq column adds up to 4"},
  };
  for (const auto& c : cases) {
    TermCounts read;
    // A marker value: a parser that filled its output before finishing the checks would overwrite
    // the 99. The n= mismatch matters most here, since it shows only after the last line is read.
    read.nSize = 99;
    std::string error;
    EXPECT_FALSE(ParseCountFile(c.text, &read, &error)) << ToUtf8(c.text);
    // Only the beginning is compared, so a case may leave out the explanation that follows in a
    // longer message.
    EXPECT_TRUE(error.starts_with(c.error)) << error << "\nfor\n" << ToUtf8(c.text);
    EXPECT_EQ(read.nSize, 99) << "left unchanged";
  }
}

TEST(CountFile, MergeAddsUpAndKeepsTheEarlierKind) {
  TermCounts a = Counts({{u"設定", 12, 3, 2}, {u"データ", 11, 1, 1}}, 2);
  const TermCounts b = Counts({{u"設定", 13, 4, 1}, {u"管理", 12, 2, 1}}, 1);
  std::string error;
  ASSERT_TRUE(MergeCounts(a, b, &error)) << error;
  // For 設定 the frequencies give 3 + 4 = 7 and the documents 2 + 1 = 3, while kind 12 from a wins
  // over 13 from b. 管理, known to b alone, is taken over, and the files add up to 2 + 1 = 3.
  EXPECT_EQ(a, Counts({{u"設定", 12, 7, 3}, {u"データ", 11, 1, 1}, {u"管理", 12, 2, 1}}, 3));
}

TEST(CountFile, MergeRefusesOtherModesAndFolding) {
  TermCounts a = Counts({{u"設定", 12, 3, 2}}, 2);
  const TermCounts keyword = Counts({{u"設定", 12, 3, 2}}, 2, 0);
  // Copied from a and changed in one field, so folding is the only thing that can cause the
  // refusal.
  TermCounts kept = a;
  kept.bFoldedBlanks = false;
  std::string error;
  EXPECT_FALSE(MergeCounts(a, keyword, &error));
  EXPECT_EQ(error, "counts of different modes (mode=keyphrase and mode=keyword) cannot be merged");
  EXPECT_FALSE(MergeCounts(a, kept, &error));
  EXPECT_EQ(error, "counts with different blank folding (blanks=folded and blanks=kept) cannot be merged");
  EXPECT_EQ(a, Counts({{u"設定", 12, 3, 2}}, 2)) << "left unchanged";
}

// Leaves the detail and folding options at their defaults, as counts need totals only. The same
// bKeyPhrase must reach both the options and Analyze. An empty list is allowed and gives counts
// without terms.
TermCounts CountDocuments(const std::vector<std::u16string>& docs, int bKeyPhrase) {
  CorpusOptions options;
  options.bKeyPhrase = bKeyPhrase;
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, options);
  for (std::uint32_t i = 0; i < docs.size(); ++i) {
    CTermEngine engine;
    engine.SetText(docs[i]);
    engine.Analyze(bKeyPhrase);
    merger.Add(i, MakeCorpusDocument(engine, options));
  }
  return CountsOf(corpus);
}

// Counting A and B apart and merging gives the bytes of counting A and B
// together, which are those of the obvious count; and the file reads back
// as the counts it was written from.
TEST(CountFile, CountingApartAndMergingEqualsCountingTogether) {
  std::mt19937 rng(2203);
  for (int iter = 0; iter < 40; ++iter) {
    std::vector<std::u16string> docs;
    const std::size_t nDocs = 1 + rng() % 6;
    // The length may be 0, so empty documents occur too.
    for (std::size_t i = 0; i < nDocs; ++i) docs.push_back(testing::RandomBlankText(rng, rng() % 500));
    // The split runs from 0 to nDocs inclusive, so either half may be empty and merging with empty
    // counts is covered.
    const std::size_t nSplit = rng() % (nDocs + 1);
    const std::vector<std::u16string> a(docs.begin(), docs.begin() + nSplit), b(docs.begin() + nSplit, docs.end());
    const int bKeyPhrase = static_cast<int>(rng() % 2);

    const TermCounts together = CountDocuments(docs, bKeyPhrase);
    const std::string strTogether = FormatCountFile(together);
    ASSERT_EQ(strTogether, testing::ReferenceCountFile(docs, bKeyPhrase)) << "iteration " << iter;

    TermCounts merged = CountDocuments(a, bKeyPhrase);
    std::string error;
    // The earlier half has to be the target: merging keeps the target's kind, just as counting
    // together keeps the kind from the earlier document. With the halves swapped, the kind column
    // could differ.
    ASSERT_TRUE(MergeCounts(merged, CountDocuments(b, bKeyPhrase), &error)) << error;
    EXPECT_EQ(FormatCountFile(merged), strTogether) << "iteration " << iter << ", split after " << nSplit;

    TermCounts read;
    ASSERT_TRUE(ParseCountFile(*DecodeUtf8(strTogether, nullptr), &read, &error)) << error;
    EXPECT_EQ(read, together);
  }
}

}  // namespace
}  // namespace lexorin
