// analyze over several files and folders, keyness, known terms, the glossary
// formats, and the count and merge commands, on a small folder whose values
// are worked out by hand.
#include <string>

#include "cli_runner.h"
#include "glossary/known_terms.h"
#include "text/utf8_text.h"

namespace lexorin::test {
namespace {

// docs/a.txt, docs/b.txt and docs/sub/c.txt. Every term is katakana and at
// least three code units long, so the store is the shown list: a and b hold
// テスト 3 times, サーバー and データベース once each (N = 5); c holds
// サーバー twice (N = 2).
class CliCorpus : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir / "docs/sub");
    WriteFileBytes(dir / "docs/a.txt", "データベース、テスト、テスト");
    WriteFileBytes(dir / "docs/b.txt", "テスト、サーバー");
    WriteFileBytes(dir / "docs/sub/c.txt", "サーバー、サーバー");
    WriteFileBytes(dir / "docs/.hidden.txt", "ヒドゥン、ヒドゥン");
  }
  std::string Path(const std::string& name) const { return "'" + (dir / name).string() + "'"; }

  TempDir dir;
};

TEST_F(CliCorpus, SeveralFilesAndFoldersMergeByTerm) {
  struct Case {
    std::string args;
    std::string out;
  } cases[] = {
      // A folder's files (not its hidden ones, nor its folders without -r).
      {"analyze " + Path("docs"),
       "テスト\tカタカナ\t3\t3\t2\nサーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n"},
      {"analyze " + Path("docs/a.txt") + " " + Path("docs/b.txt"),
       "テスト\tカタカナ\t3\t3\t2\nサーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n"},
      {"analyze -r --sort freq --reverse " + Path("docs"),
       "テスト\tカタカナ\t3\t3\t2\nサーバー\tカタカナ\t4\t3\t2\nデータベース\tカタカナ\t6\t1\t1\n"},
      // One file: today's four columns.
      {"analyze " + Path("docs/b.txt"), "テスト\tカタカナ\t3\t1\nサーバー\tカタカナ\t4\t1\n"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
  const CliResult jsonl = RunCli("analyze --format jsonl --filter テスト " + Path("docs/a.txt") + " " + Path("docs/b.txt"));
  EXPECT_EQ(jsonl.out, "{\"term\":\"テスト\",\"kind\":11,\"length\":3,\"freq\":3,\"docs\":2,\"files\":[{\"file\":\"" +
                           (dir / "docs/a.txt").string() + "\",\"freq\":2,\"positions\":[7,11]},{\"file\":\"" +
                           (dir / "docs/b.txt").string() + "\",\"freq\":1,\"positions\":[0]}]}\n");
}

TEST_F(CliCorpus, FileNamesThatAreNotUtf8AreMarkedInJsonLines) {
  // Names with a byte that begins no UTF-8 character, and one whose
  // character is cut short: each byte not in a character becomes the lone
  // surrogate U+DC80 + (byte - 0x80), so that x\xFF and x\xFE stay two.
  WriteFileBytes(dir / "docs/x\xFF" "y.txt", "テスト");
  WriteFileBytes(dir / "docs/x\xFE" "y.txt", "テスト");
  WriteFileBytes(dir / "docs/z\xE3\x81.txt", "テスト");
  const CliResult r = RunCli("analyze --format jsonl --filter テスト " + Path("docs/x\xFF" "y.txt") + " " +
                             Path("docs/x\xFE" "y.txt") + " " + Path("docs/z\xE3\x81.txt"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\"term\":\"テスト\",\"kind\":11,\"length\":3,\"freq\":3,\"docs\":3,\"files\":[{\"file\":\"" +
                       (dir / "docs/x").string() + "\\udcffy.txt\",\"freq\":1,\"positions\":[0]},{\"file\":\"" +
                       (dir / "docs/x").string() + "\\udcfey.txt\",\"freq\":1,\"positions\":[0]},{\"file\":\"" +
                       (dir / "docs/z").string() + "\\udce3\\udc81.txt\",\"freq\":1,\"positions\":[0]}]}\n");
  // In a message each such byte is \xHH, never the byte itself (0x9B is a
  // CSI on a terminal of 8-bit controls).
  const CliResult missing = RunCli("analyze " + Path("docs/a\x9B" "2J\xE3\x81.txt"));
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("/docs/a\\x9B2J\\xE3\\x81.txt: "), std::string::npos) << missing.err;
}

TEST_F(CliCorpus, UnreadableFilesAreNamedAndSkipped) {
  WriteFileBytes(dir / "docs/bad.txt", "abc\xFF" "def");
  CliResult r = RunCli("analyze " + Path("docs") + " " + Path("missing.txt"));
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.out, "テスト\tカタカナ\t3\t3\t2\nサーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n");
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
  EXPECT_NE(r.err.find("bad.txt: no encoding tried reads it cleanly"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.txt: ファイルが開けませんでした。"), std::string::npos) << r.err;
  // Nothing readable: status 2 and no output.
  r = RunCli("analyze " + Path("docs/bad.txt") + " " + Path("missing.txt"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("no input could be read"), std::string::npos) << r.err;
}

// Worked by hand with N1 = 5, N2 = 2 (a.txt alone: N1 = 3, テスト 2.04 and 1.42):
//   テスト       O1 3, O2 0: G² = 6·ln(7/5) = 2.02;   log2((3/5)/(0.5/2)) = 1.26
//   データベース O1 1, O2 0: G² = 2·ln(7/5) = 0.67;   log2((1/5)/(0.5/2)) = −0.32
//   サーバー     O1 1, O2 2: G² = 2·(ln(7/15) + 2·ln(7/3)) = 1.86, rarer in
//                the target, so −1.86;                log2((1/5)/(2/2)) = −2.32
TEST_F(CliCorpus, KeynessAgainstAReferenceOfFilesOrCounts) {
  const std::string expected = "テスト\tカタカナ\t3\t3\t2\t0\t2.02\t1.26\n"
                               "データベース\tカタカナ\t6\t1\t1\t0\t0.67\t-0.32\n"
                               "サーバー\tカタカナ\t4\t1\t1\t2\t-1.86\t-2.32\n";
  CliResult r = RunCli("analyze --sort keyness --reference " + Path("docs/sub/c.txt") + " " + Path("docs"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expected);
  ASSERT_EQ(RunCli("count -o " + Path("c.counts") + " " + Path("docs/sub")).status, 0);
  r = RunCli("analyze --sort keyness --reference " + Path("c.counts") + " " + Path("docs"));
  EXPECT_EQ(r.out, expected);
  // Standard input as the reference, a text or a count file: seen before
  // it is known which, and read only once.
  const std::string strText = ReadFileBytes(dir / "docs/sub/c.txt"), strCounts = ReadFileBytes(dir / "c.counts");
  for (const std::string* pStdin : {&strText, &strCounts}) {
    r = RunCli("analyze --sort keyness --reference - " + Path("docs"), pStdin);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, expected);
  }
  r = RunCli("analyze --format jsonl --filter テスト --reference " + Path("c.counts") + " " + Path("docs/a.txt"));
  EXPECT_EQ(r.out,
            "{\"term\":\"テスト\",\"kind\":11,\"length\":3,\"freq\":2,\"ref_freq\":0,\"ll\":2.04,\"log_ratio\":1.42,"
            "\"positions\":[7,11]}\n");

  // A reference counted in another mode, or with nothing in it, is refused.
  ASSERT_EQ(RunCli("count --mode keyword -o " + Path("kw.counts") + " " + Path("docs/sub")).status, 0);
  r = RunCli("analyze --reference " + Path("kw.counts") + " " + Path("docs"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("count it again with --mode keyphrase"), std::string::npos) << r.err;
  WriteFileBytes(dir / "empty.txt", "");
  r = RunCli("analyze --reference " + Path("empty.txt") + " " + Path("docs"));
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("holds no terms"), std::string::npos) << r.err;
}

TEST_F(CliCorpus, CountingApartAndMergingGivesTheCountsOfAll) {
  ASSERT_EQ(RunCli("count -o " + Path("ab.counts") + " " + Path("docs")).status, 0);
  EXPECT_EQ(ReadFileBytes(dir / "ab.counts"),
            "# lexorin-counts 1 mode=keyphrase blanks=folded n=5 files=2\n"
            "テスト\t11\t3\t2\nサーバー\t11\t1\t1\nデータベース\t11\t1\t1\n");
  ASSERT_EQ(RunCli("count -o " + Path("c.counts") + " " + Path("docs/sub/c.txt")).status, 0);
  ASSERT_EQ(RunCli("merge " + Path("ab.counts") + " " + Path("c.counts") + " -o " + Path("merged.counts")).status, 0);
  ASSERT_EQ(RunCli("count -r -o " + Path("all.counts") + " " + Path("docs")).status, 0);
  EXPECT_EQ(ReadFileBytes(dir / "merged.counts"), ReadFileBytes(dir / "all.counts"));

  // Counts of another mode, or a file that is no count file, are refused and nothing is written.
  ASSERT_EQ(RunCli("count --mode keyword -o " + Path("kw.counts") + " " + Path("docs")).status, 0);
  for (const std::string& other : {Path("kw.counts"), Path("docs/a.txt")}) {
    const CliResult r = RunCli("merge " + Path("ab.counts") + " " + other + " -o " + Path("x.counts"));
    EXPECT_EQ(r.status, 2) << other;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.counts"));
  }
}

// A count file is never read as a text: folders leave it out (saying so
// once), a named one is refused, and --reference knows it in any encoding,
// from standard input, and with a blank line in front (refused, as merge
// refuses it).
TEST_F(CliCorpus, CountFilesAreNeverReadAsText) {
  const std::string counts = Path("docs/all.counts");
  for (int nRun = 0; nRun < 2; ++nRun) {
    const CliResult r = RunCli("count -r " + Path("docs") + " -o " + counts);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, nRun == 0 ? "" : "lexorin-cli: a count file in the folders left out: " +
                                          (dir / "docs/all.counts").string() +
                                          " (--reference and merge read count files)\n");
    EXPECT_EQ(ReadFileBytes(dir / "docs/all.counts").substr(0, 60),
              "# lexorin-counts 1 mode=keyphrase blanks=folded n=7 files=3\n");
  }
  CliResult r = RunCli("analyze " + counts);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexorin-cli: " + (dir / "docs/all.counts").string() +
                       ": is a count file, not a text; --reference and merge read count files\n");
  EXPECT_EQ(RunCli("analyze " + Path("docs")).out,
            "テスト\tカタカナ\t3\t3\t2\nサーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n");

  const std::string bytes = ReadFileBytes(dir / "docs/all.counts");
  std::string utf16 = "\xFF\xFE";
  const std::u16string text = *DecodeUtf8(bytes, nullptr);
  for (char16_t u : text) utf16 += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
  WriteFileBytes(dir / "utf16.counts", utf16);
  WriteFileBytes(dir / "blank.counts", "\n" + bytes);
  const std::string expected = RunCli("analyze --reference " + counts + " " + Path("docs/b.txt")).out;
  EXPECT_TRUE(expected.starts_with("テスト\tカタカナ\t3\t1\t3\t")) << expected;  // ref_freq from the counts
  EXPECT_EQ(RunCli("analyze --reference " + Path("utf16.counts") + " " + Path("docs/b.txt")).out, expected);
  EXPECT_EQ(RunCli("analyze --reference - " + Path("docs/b.txt"), &bytes).out, expected);
  EXPECT_EQ(RunCli("analyze --reference - " + Path("docs/b.txt"), &utf16).out, expected);
  r = RunCli("analyze --reference " + Path("blank.counts") + " " + Path("docs/b.txt"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexorin-cli: --reference " + (dir / "blank.counts").string() +
                       ": line 1: blank; a count file starts with its header \"# lexorin-counts \" on line 1\n");
  EXPECT_EQ(r.out, "");
}

// Each of the tool's own outputs serves as a known-terms list, its term
// column found by its form (the export with --all has its mark first, the
// CSV its header, whatever the name); line ends may be CR alone; a list that
// fits no form is named with how it was read.
TEST_F(CliCorpus, EveryOutputOfTheToolIsAKnownTermsList) {
  const std::string a = Path("docs/a.txt");
  const struct {
    std::string make;  // the command that writes the list as "k"
  } kLists[] = {
      {"export -o " + Path("k") + " " + a},
      {"export --all --output-encoding utf-8 -o " + Path("k") + " " + a},
      {"count -o " + Path("k") + " " + a},
  };
  for (const auto& list : kLists) {
    ASSERT_EQ(RunCli(list.make).status, 0) << list.make;
    const CliResult r = RunCli("analyze --known " + Path("k") + " " + a);
    EXPECT_EQ(r.status, 0) << list.make;
    EXPECT_EQ(r.out, "") << list.make;
    EXPECT_EQ(r.err, "") << list.make;
  }
  for (const char* format : {"tsv", "csv", "tbx", "glossary"}) {
    WriteFileBytes(dir / "k.txt", RunCli(std::string("analyze --format ") + format + " " + a).out);
    const CliResult r = RunCli("analyze --known " + Path("k.txt") + " " + a);
    EXPECT_EQ(r.out, "") << format;
    EXPECT_EQ(r.err, "") << format;
  }
  WriteFileBytes(dir / "k.txt", "テスト\rデータベース\r");
  EXPECT_EQ(RunCli("analyze --known " + Path("k.txt") + " " + a).out, "");

  const struct {
    std::string bytes, warning;
  } kDoubts[] = {
      {"テスト,1\nデータ,2\n", "read as one term per line (the first column of TAB-separated lines), but most lines "
                             "hold commas: a CSV file is read as CSV when its name ends in .csv"},
      {"\n \n", "read as one term per line (the first column of TAB-separated lines): no terms in it"},
  };
  for (const auto& doubt : kDoubts) {
    WriteFileBytes(dir / "k.txt", doubt.bytes);
    const CliResult r = RunCli("analyze --known " + Path("k.txt") + " " + a);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "lexorin-cli: warning: --known " + (dir / "k.txt").string() + ": " + doubt.warning + "\n");
  }
}

TEST_F(CliCorpus, KnownTermsAreHiddenOrMarked) {
  WriteFileBytes(dir / "known.tsv", "テスト\ttest\n");
  CliResult r = RunCli("analyze --known " + Path("known.tsv") + " " + Path("docs"));
  EXPECT_EQ(r.out, "サーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n");
  r = RunCli("analyze --known " + Path("known.tsv") + " --known-mark " + Path("docs/b.txt"));
  EXPECT_EQ(r.out, "テスト\tカタカナ\t3\t1\t1\nサーバー\tカタカナ\t4\t1\t0\n");
  // Every message names the option; --encoding applies to the inputs, not
  // to the list, whose encoding is told from its bytes alone.
  WriteFileBytes(dir / "bad.txt", "abc\xFF\xFE\x80");
  const struct {
    std::string args, err;
  } kMessages[] = {
      {"--known " + Path("bad.txt"), "--known " + (dir / "bad.txt").string() +
                                         ": no encoding tried reads it cleanly (UTF-8: bad byte at offset 3; EUC-JP: bad "
                                         "byte at offset 3; Shift_JIS: bad byte at offset 3); save it as UTF-8"},
      {"--known " + Path("missing.txt"), "--known " + (dir / "missing.txt").string() + ": "},
      {"--reference " + Path("bad.txt"), "--reference " + (dir / "bad.txt").string() + ": no encoding tried"},
      {"--reference " + Path("missing.txt"), "--reference " + (dir / "missing.txt").string() + ": "},
  };
  for (const auto& m : kMessages) {
    r = RunCli("analyze " + m.args + " " + Path("docs/b.txt"));
    EXPECT_EQ(r.status, 2) << m.args;
    EXPECT_TRUE(r.err.starts_with("lexorin-cli: " + m.err)) << r.err;
  }
  // From standard input, never from a file named "-".
  const std::string known = "テスト\n";
  r = RunCli("analyze --known - " + Path("docs"), &known);
  EXPECT_EQ(r.out, "サーバー\tカタカナ\t4\t1\t1\nデータベース\tカタカナ\t6\t1\t1\n") << r.err;
}

// Blanks at a term's ends: one analysis keeps them; several inputs and the
// glossary formats fold them, unless --keep-blanks.
TEST_F(CliCorpus, BlanksAreFoldedWhereTheIssueSays) {
  WriteFileBytes(dir / "p.txt", "パッケージ\tパッケージ、");
  struct Case {
    std::string args;
    std::string out;
  } cases[] = {
      {"analyze " + Path("p.txt"), "パッケージ\tカタカナ\t5\t1\nパッケージ\\t\tカタカナ\t6\t1\n"},
      {"analyze --format glossary " + Path("p.txt"), "パッケージ\t\n"},
      {"analyze " + Path("p.txt") + " " + Path("docs/b.txt"),
       "テスト\tカタカナ\t3\t1\t1\nサーバー\tカタカナ\t4\t1\t1\nパッケージ\tカタカナ\t5\t2\t1\n"},
      {"analyze --keep-blanks " + Path("p.txt") + " " + Path("docs/b.txt"),
       "テスト\tカタカナ\t3\t1\t1\nサーバー\tカタカナ\t4\t1\t1\nパッケージ\tカタカナ\t5\t1\t1\n"
       "パッケージ\\t\tカタカナ\t6\t1\t1\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RunCli(c.args).out, c.out) << c.args;
}

// The glossary formats read back by the readers known terms use (expat for TBX).
TEST_F(CliCorpus, CsvAndTbxReadBack) {
  for (const auto& [strFormat, nFormat] : {std::pair{"csv", KnownTermsFormat::kCsv},
                                           std::pair{"tbx", KnownTermsFormat::kTbx}}) {
    const CliResult r = RunCli(std::string("analyze --format ") + strFormat + " --reference " +
                               Path("docs/sub/c.txt") + " " + Path("docs"));
    ASSERT_EQ(r.status, 0) << r.err;
    CKnownTerms terms;
    std::string strError;
    std::size_t nBad = 0;
    ASSERT_TRUE(ParseKnownTerms(*DecodeUtf8(r.out, &nBad), nFormat, &terms, &strError)) << strError;
    for (const char16_t* term : {u"テスト", u"サーバー", u"データベース"}) EXPECT_TRUE(terms.Contains(term)) << strFormat;
  }
  const CliResult tbx = RunCli("analyze --format tbx --filter サーバー --reference " + Path("docs/sub/c.txt") + " " +
                               Path("docs"));
  for (const char* part : {"<term>サーバー</term>", "<descrip type=\"context\">テスト、サーバー</descrip>",
                           "<note>freq: 1</note>", "<note>docs: 1</note>", "<note>ref_freq: 2</note>",
                           "<note>ll: -1.86</note>", "<note>log_ratio: -2.32</note>"})
    EXPECT_NE(tbx.out.find(part), std::string::npos) << part << "\n" << tbx.out;
}

}  // namespace
}  // namespace lexorin::test
