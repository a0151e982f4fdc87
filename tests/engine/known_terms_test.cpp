/*
 * Follows a term list from its raw content to a set that answers whether a term is known. A format
 * is chosen from the file name and the text, that format tells ParseKnownTerms how to read the
 * text, and the resulting set is asked through Contains. The CSV and TBX readers are also called
 * on their own with text in memory, so a fault in one of them shows apart from the set built on
 * top. The last test goes through a real file, which adds the detection of the encoding.
 */
#include "glossary/known_terms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "glossary/csv_reader.h"
#include "glossary/tbx_reader.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

using Records = std::vector<std::vector<std::u16string>>;

// Empty text gives no record at all, while an empty line gives one record with one empty field. So
// ",,\n\nq\n" is three records of 3, 1 and 1 fields. In the last case the byte order mark has to
// go before the quotes are looked at, or they would count as stray text instead of an empty quoted
// field.
TEST(CsvReader, ReadsRfc4180Quoting) {
  const struct {
    std::u16string_view text;
    Records records;
  } cases[] = {
      {u"", {}},
      {u"a,b\r\nc,d\r\n", {{u"a", u"b"}, {u"c", u"d"}}},
      {u"a,b\nc", {{u"a", u"b"}, {u"c"}}},                          // LF alone; no final line end
      {u"\"x,y\",\"say \"\"hi\"\"\"\n", {{u"x,y", u"say \"hi\""}}},  // commas and quotes inside quotes
      {u"\"two\r\nlines\",z\n", {{u"two\r\nlines", u"z"}}},         // a line break inside quotes
      {u",,\n\nq\n", {{u"", u"", u""}, {u""}, {u"q"}}},              // empty fields and an empty line
      {u"a\"b,c\n", {{u"a\"b", u"c"}}},                             // a stray quote is text
      {u"\uFEFF\"\"\n", {{u""}}},
  };
  for (const auto& c : cases) {
    Records records;
    std::string error;
    ASSERT_TRUE(ParseCsv(c.text, &records, &error)) << error;
    EXPECT_EQ(records, c.records) << ToUtf8(c.text);
  }
}

TEST(CsvReader, MalformedQuotingNamesTheLine) {
  const struct {
    std::u16string_view text;
    const char* error;
  } cases[] = {
      {u"a\nb\n\"open,\nnever closed\n", "line 3: a quoted field is not closed"},
      {u"a\n\"x\"y,z\n", "line 2: text after the closing quote of a field"},
      {u"\"two\nlines\"!\n", "line 2: text after the closing quote of a field"},
  };
  for (const auto& c : cases) {
    Records records;
    std::string error;
    EXPECT_FALSE(ParseCsv(c.text, &records, &error));
    EXPECT_TRUE(error.starts_with(c.error)) << error;
  }
}

// The content can overrule the name in both directions: a ".csv" whose first line is split by a
// TAB is read as lines, and a ".txt" that begins with this program's CSV header is read as CSV.
// The extension is compared without regard to case.
TEST(CKnownTerms, FormatByNameAndContent) {
  const struct {
    const char* name;
    std::u16string_view text;
    KnownTermsFormat format;
  } cases[] = {
      {"terms.txt", u"設定\n", KnownTermsFormat::kLines},
      {"terms.tsv", u"設定\tsetting\n", KnownTermsFormat::kLines},
      {"terms.csv", u"設定,setting\n", KnownTermsFormat::kCsv},
      {"TERMS.CSV", u"\"設定\"\n", KnownTermsFormat::kCsv},
      {"export.csv", u"設定\t  ...context\n", KnownTermsFormat::kLines},  // a TAB-separated ".csv"
      {"base.tbx", u"", KnownTermsFormat::kTbx},
      {"base.xml", u"\uFEFF\n <?xml version=\"1.0\"?><martif/>", KnownTermsFormat::kTbx},
      {"base", u"<tbx type=\"TBX-Basic\"/>", KnownTermsFormat::kTbx},
      // This program's own outputs, whatever their names.
      {"terms.txt", u"\uFEFFterm,kind,length,freq,context\r\n", KnownTermsFormat::kCsv},
      {"all.csv", u"\uFEFF\t設定\t  ...\n\u00D7\tする\t...\n\n", KnownTermsFormat::kExportAll},
      {"one.csv", u"\t設定\t...\n設定2\t...\n", KnownTermsFormat::kLines},
      {"n.txt", u"# lexorin-counts 1 mode=keyword blanks=folded n=1 files=1\n", KnownTermsFormat::kCounts},
  };
  for (const auto& c : cases) EXPECT_EQ(KnownTermsFormatOf(c.name, c.text), c.format) << c.name;
}

// Answers come back in the order of the terms asked, so one comparison covers hits and misses
// together.
std::vector<bool> Lookups(const CKnownTerms& known, std::initializer_list<std::u16string_view> terms) {
  std::vector<bool> out;
  for (std::u16string_view t : terms) out.push_back(known.Contains(t));
  return out;
}

TEST(CKnownTerms, LinesAndFirstColumnsFoldedByBlanks) {
  CKnownTerms known;
  std::string error;
  ASSERT_TRUE(ParseKnownTerms(u"設定 \r\n\n\u3000パッケージ\tpackage\tnote\n \t\n管理", KnownTermsFormat::kLines,
                              &known, &error));
  EXPECT_EQ(known.size(), 3u) << "blank lines add nothing";
  // The term asked is folded like the stored one: a trailing TAB or a leading "|" makes no
  // difference. "package" is a second column and 設 only the beginning of a term, so neither is
  // found.
  EXPECT_EQ(Lookups(known, {u"設定", u"設定\t", u"|パッケージ", u"管理", u"package", u"設"}),
            (std::vector<bool>{true, true, true, true, false, false}));
}

// Lines end with LF, CR LF or CR alone; the export with --all gives its
// second column; a count file its terms (escapes undone); a CSV cell loses
// the apostrophe this program's CSV puts before a formula-like cell.
TEST(CKnownTerms, EveryFormOfTheProgramsOwnFiles) {
  const struct {
    std::u16string_view text;
    KnownTermsFormat format;
    std::initializer_list<std::u16string_view> terms;
  } cases[] = {
      {u"設定\rパッケージ\r\n管理\n", KnownTermsFormat::kLines, {u"設定", u"パッケージ", u"管理"}},
      {u"\t設定\t文脈\r\u00D7\tする\t文脈\r", KnownTermsFormat::kExportAll, {u"設定", u"する"}},
      {u"# lexorin-counts 1 mode=keyword blanks=kept n=3 files=1\nA\\tB\t12\t2\t1\n設定\t12\t1\t1\n",
       KnownTermsFormat::kCounts, {u"A\tB", u"設定"}},
      {u"term,kind\r'=HYPERLINK(1),x\r'設定,y\r", KnownTermsFormat::kCsv, {u"=HYPERLINK(1)", u"'設定", u"term"}},
  };
  for (const auto& c : cases) {
    CKnownTerms known;
    std::string error;
    ASSERT_TRUE(ParseKnownTerms(c.text, c.format, &known, &error)) << error;
    // Together with the lookups below, the equal count shows that nothing else was taken in, such
    // as a context column. In the CSV case '=HYPERLINK(1) loses its apostrophe, '設定 keeps it
    // because no formula-like character follows, and the header's "term" counts as a term.
    EXPECT_EQ(known.size(), c.terms.size());
    for (std::u16string_view term : c.terms) EXPECT_TRUE(known.Contains(term)) << ToUtf8(term);
    EXPECT_EQ(KnownTermsDoubt(c.text, c.format, known), "");
  }
}

TEST(CKnownTerms, FirstFieldOfCsv) {
  CKnownTerms known;
  std::string error;
  ASSERT_TRUE(ParseKnownTerms(u"term,target\r\n\"形態素,解析\",x\r\n\"データ \"\"A\"\"\",y\r\n",
                              KnownTermsFormat::kCsv, &known, &error));
  EXPECT_EQ(Lookups(known, {u"term", u"形態素,解析", u"データ \"A\"", u"target"}),
            (std::vector<bool>{true, true, true, false}));
  // The set still holds the three terms read above, so a parser that cleared or filled it before
  // meeting the error would fail the size check.
  EXPECT_FALSE(ParseKnownTerms(u"\"open\n", KnownTermsFormat::kCsv, &known, &error));
  EXPECT_EQ(error, "line 1: a quoted field is not closed");
  EXPECT_EQ(known.size(), 3u) << "unchanged by the failed read";
}

// A bilingual TBX-Basic termbase: the Japanese terms only, nested markup
// and entities read; a term with no language around it kept.
TEST(CKnownTerms, JapaneseTermsOfTbx) {
  // The text is already UTF-16, so the declared Shift_JIS must not be applied to it. "ja-JP"
  // counts as Japanese but "jav" does not, so comparing only the first two letters would be wrong.
  // The langSet's language overrides the "en" of the root.
  const std::u16string tbx = uR"(<?xml version="1.0" encoding="Shift_JIS"?>
<!DOCTYPE martif SYSTEM "TBXBasiccoreStructV02.dtd">
<martif type="TBX-Basic-V1" xml:lang="en">
 <text><body>
  <termEntry id="c1">
   <langSet xml:lang="en"><tig><term>morphological analysis</term></tig></langSet>
   <langSet xml:lang="ja"><tig><term>形態素解析</term><note>not a term</note></tig></langSet>
  </termEntry>
  <termEntry id="c2">
   <langSet xml:lang="ja-JP"><tig><term>R&amp;D<hi>部門</hi></term></tig></langSet>
   <langSet xml:lang="jav"><tig><term>basa</term></tig></langSet>
  </termEntry>
 </body></text>
</martif>)";
  std::vector<std::u16string> terms;
  std::string error;
  ASSERT_TRUE(ReadTbxTerms(tbx, &terms, &error)) << error;
  EXPECT_EQ(terms, (std::vector<std::u16string>{u"形態素解析", u"R&D部門"}));

  // The 2019 form, in a namespace, with no xml:lang at all.
  ASSERT_TRUE(ReadTbxTerms(uR"(<tbx xmlns="urn:iso:std:iso:30042:ed-2"><text><body><conceptEntry id="a">
<langSec><termSec><term>辞書</term></termSec></langSec></conceptEntry></body></text></tbx>)",
                           &terms, &error))
      << error;
  // The vector still held two terms from the first read, so the reader replaces its content and
  // does not append.
  EXPECT_EQ(terms, (std::vector<std::u16string>{u"辞書"}));

  EXPECT_FALSE(ReadTbxTerms(u"<martif>\n<term>a</term>\n</tbx>", &terms, &error));
  EXPECT_TRUE(error.starts_with("line 3: mismatched tag")) << error;
}

// Any encoding the reading layer reads: a Shift_JIS list, told from its bytes.
TEST(CKnownTerms, ReadsAFileInItsEncoding) {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "known_terms_sjis.txt";
  {
    // 形態素解析 / 辞書 in Shift_JIS, CR LF line ends.
    std::ofstream out(path, std::ios::binary);
    // The second byte of 形 is 0x60, a backtick in ASCII, so the bytes only make sense read in
    // pairs. The stream closes at the end of this block, which puts the bytes in the file before
    // it is read.
    out << "\x8c\x60\x91\xd4\x91\x66\x89\xf0\x90\xcd\r\n\x8e\xab\x8f\x91\r\n";
  }
  CKnownTerms known;
  TextReadReport report;
  std::string error;
  ASSERT_TRUE(ReadKnownTerms(path, TextReadOptions{}, &known, &report, &error)) << error;
  EXPECT_EQ(report.nEncoding, TextEncoding::kShiftJis);
  EXPECT_EQ(Lookups(known, {u"形態素解析", u"辞書"}), (std::vector<bool>{true, true}));
  // Removing the file also sets up the next check: the same path can no longer be opened, and the
  // reused report must show that instead of the earlier success.
  std::filesystem::remove(path);
  EXPECT_FALSE(ReadKnownTerms(path, TextReadOptions{}, &known, &report, &error));
  EXPECT_EQ(report.nStatus, TextReadReport::kCannotOpen);
}

}  // namespace
}  // namespace lexorin
