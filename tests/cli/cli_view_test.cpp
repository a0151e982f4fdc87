/*
 * Checks which terms the tool shows, in what order and in which bytes it writes them. Some tests
 * run the built tool through RunCli and compare its exit status and output; others call the option
 * parser, the engine and the view code in this process. The two ways meet in the export test,
 * where the same options go to both and the files must be equal. Work on an engine keeps one
 * order: load the text, Analyze, BuildResultView, and only then read the displayed terms or build
 * the export text. Tests that need files keep them in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cli_options.h"
#include "cli_runner.h"
#include "io/export_file.h"
#include "glossary/input_text.h"
#include "kwic_output.h"
#include "message_line.h"
#include "result_view.h"
#include "text/utf8_text.h"
#include "../utf16le_bytes.h"

namespace lexorin::test {
namespace {

// Terms: 形態素解析 ×3, お客様 (hiragana rule), テスト ×2, ABC (alphanumeric
// rule), 自然言語処理, 漢字 (two code units).
const std::string kText = "形態素解析、お客様、形態素解析、テスト、ABC、自然言語処理、テスト、形態素解析、漢字";

// FF FE is the byte order mark U+FEFF with its low byte first. The helper makes both the UTF-16
// input of a test and the bytes expected of an export.
std::string Utf16LeWithMark(const std::u16string& s) {
  return "\xFF\xFE" + Utf16LeBytes(s);
}

// Each output line is term, kind, length and count. With no options 漢字 falls to the minimum length
// of 3, and ABC and お客様 to the two rules, which leaves three terms. A maximum length replaces that
// minimum, so --max-length 3 brings 漢字 back. Equal lengths are ordered by the term: ABC, お客様, テスト.
TEST(CliAnalyzeView, OptionsSelectAndOrderTheShownTerms) {
  struct Case {
    const char* args;
    const char* out;
  } cases[] = {
      {"", "テスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n自然言語処理\t漢字\t6\t1\n"},
      {"--any-length", "漢字\t漢字\t2\t1\nテスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n自然言語処理\t漢字\t6\t1\n"},
      {"--keep-alnum --keep-hiragana",
       "ABC\t半角英字\t3\t1\nお客様\t複合語\t3\t1\nテスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n自然言語処理\t漢字\t6\t1\n"},
      {"--keep-hiragana --max-length 3", "漢字\t漢字\t2\t1\nお客様\t複合語\t3\t1\nテスト\tカタカナ\t3\t2\n"},
      {"--reverse", "自然言語処理\t漢字\t6\t1\n形態素解析\t漢字\t5\t3\nテスト\tカタカナ\t3\t2\n"},
      {"--sort freq", "自然言語処理\t漢字\t6\t1\nテスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n"},
      {"--sort freq --reverse", "形態素解析\t漢字\t5\t3\nテスト\tカタカナ\t3\t2\n自然言語処理\t漢字\t6\t1\n"},
      {"--sort term", "テスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n自然言語処理\t漢字\t6\t1\n"},
      {"--sort kind --min-freq 2", "テスト\tカタカナ\t3\t2\n形態素解析\t漢字\t5\t3\n"},
      {"--max-freq 1", "自然言語処理\t漢字\t6\t1\n"},
      {"--filter 解析", "形態素解析\t漢字\t5\t3\n"},
      {"--filter 形態素 --match exact", ""},
      {"--filter 形態素解析 --match exact", "形態素解析\t漢字\t5\t3\n"},
      {"--filter 処理 --match suffix", "自然言語処理\t漢字\t6\t1\n"},
      {"--filter 処理 --match prefix", ""},
      {"--filter テ --match prefix --min-length 3", "テスト\tカタカナ\t3\t2\n"},
      {"--min-length 2147483647", ""},
  };
  // No input is named, so the tool analyzes its standard input, where RunCli puts kText.
  for (const Case& c : cases) {
    const CliResult r = RunCli(std::string("analyze ") + c.args, &kText);
    // A filter that matches nothing is no error: the rows with an empty output still expect status
    // 0.
    EXPECT_EQ(r.status, 0) << c.args << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
}

// A text of many distinct terms of every kind, with equal lengths and
// frequencies all over, so that each order has much to decide.
std::u16string MixedText(unsigned nSeed) {
  // Every character here is a single UTF-16 unit, so picking units at random cannot split a
  // surrogate pair. The punctuation, the space and the line break end terms.
  static constexpr std::u16string_view kUnits = u"形態素解析言語処理漢字テストカタカナあいうえおのにはをでabcXYZ019、。 \n";
  // The standard fixes the sequence of mt19937 for a given seed, and the plain remainder below
  // adds nothing that depends on the library, so a failing seed can be repeated anywhere.
  std::mt19937 rng(nSeed);
  std::u16string text;
  for (int i = 0; i < 30'000; ++i) text += kUnits[rng() % kUnits.size()];
  return text;
}

// Sorting only the shown entries leaves the displayed view that sorting the
// whole filtered view leaves, for every column, direction and rule setting.
TEST(CliAnalyzeView, SortingOnlyTheShownEntriesKeepsTheirOrder) {
  for (const unsigned nSeed : {1u, 2u}) {
    CTermEngine engine;
    engine.SetText(MixedText(nSeed));
    engine.Analyze(1);
    // With few terms the orders would have little to decide and the comparisons below would prove
    // little.
    ASSERT_GT(engine.m_lstTerms.size(), 1000u);
    // Four columns, two directions and two rule settings make 16 views for each seed, 32 in all.
    for (int nColumn = 0; nColumn < 4; ++nColumn) {
      for (const bool bReverse : {false, true}) {
        for (const bool bRules : {false, true}) {
          // Made anew for each combination, so no setting is carried over from the one before.
          ViewSettings view;
          view.nSort = static_cast<SortColumn>(nColumn);
          view.bReverse = bReverse;
          view.bAlnumRule = view.bHiraganaRule = bRules;
          BuildResultView(engine, view, SortedViews::kFilteredAndShown);
          // The next build works on the same engine and sets m_arrDisplayed again, so the first
          // result has to be kept before it.
          const TermView whole = engine.m_arrDisplayed;
          BuildResultView(engine, view, SortedViews::kShownOnly);
          EXPECT_EQ(engine.m_arrDisplayed, whole) << nSeed << ' ' << nColumn << ' ' << bReverse << ' ' << bRules;
          // The default length bound must have removed something, or the filtered view would be no
          // test of filtering.
          EXPECT_LT(engine.m_arrFiltered.size(), engine.m_lstTerms.size());
          if (bRules) {
            // With the rules on, some filtered entries must be hidden; otherwise both ways would
            // sort the same entries. With the rules off nothing has to be hidden, so nothing is
            // asked.
            EXPECT_LT(engine.m_arrDisplayed.size(), engine.m_arrFiltered.size());
          }
        }
      }
    }
  }
}

// Only the form of the error is checked here, for many bad values; the exact messages are compared
// in the usage tests.
TEST(CliAnalyzeView, BadOptionValuesAreUsageErrors) {
  for (const char* args :
       {"--min-length", "--min-length x", "--min-length 3x", "--max-freq ''", "--min-freq 2147483648", "--min-length -",
        "--min-length 3 --max-length 4", "--min-freq 1 --max-freq 2", "--match middle", "--sort size", "--all",
        "-o out.csv", "--filter \"$(printf '\\377')\"",
        // The window's digits-only edits never give a negative bound.
        "--min-length -5", "--max-length=-1", "--min-freq -2147483648", "--max-freq -0x1",
        "--all=yes", "--keep-alnum=", "--color always", "--mode=", "--sort=", "--version=2"}) {
    // The final '-' names standard input, except after an option that still lacks its value:
    // "--min-length" then takes '-' as its number and is refused for that. The valid text on
    // standard input leaves the options as the only cause of failure.
    const CliResult r = RunCli(std::string("analyze ") + args + " -", &kText);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.out.empty()) << args;
    ExpectUsageError(r, args);
  }
  // Here an output or a term is missing, or --format is given to a command other than analyze.
  for (const char* args : {"export -", "kwic", "kwic --format tsv テスト -", "export --format jsonl -o x -"}) {
    const CliResult r = RunCli(args, &kText);
    EXPECT_EQ(r.status, 2) << args;
  }
}

TEST(CliOptionsParse, DefaultsAreTheWindowsStateAfterAnAnalysis) {
  std::string error;
  // After "--" nothing is read as an option. Without it, -x would be an unknown option instead of
  // the term, and in.txt would not be the second argument.
  const auto opts = cli::ParseOptions({"kwic", "--min-freq=4", "--", "-x", "in.txt"}, &error);
  // Has to stop the test, since opts is dereferenced from here on.
  ASSERT_TRUE(opts) << error;
  EXPECT_EQ(opts->strTerm, u"-x");
  EXPECT_EQ(opts->strInput, "in.txt");
  // One option sets the kind of bound and its number together, which is why a minimum and a
  // maximum exclude each other.
  EXPECT_EQ(opts->view.nFreqMode, BOUND_MIN);
  EXPECT_EQ(opts->view.nFreqBound, 4);
  EXPECT_EQ(opts->nColor, cli::ColorMode::kAuto);
  EXPECT_EQ(opts->view.nMatch, MATCH_PARTIAL);
  EXPECT_EQ(opts->view.nLengthMode, BOUND_MIN);
  // This default is what hides two-character terms such as 漢字 until --any-length or another length
  // bound is given.
  EXPECT_EQ(opts->view.nLengthBound, 3);
  EXPECT_TRUE(opts->view.bAlnumRule && opts->view.bHiraganaRule);
  EXPECT_EQ(opts->view.nSort, SortColumn::kLength);
  EXPECT_FALSE(opts->view.bReverse);
}

// Each option's value may follow '=' in the same argument, as the next
// argument does; an option without a value takes none.
TEST(CliOptionsParse, ValuesAfterAnEqualsSign) {
  // Only the first '=' separates name and value, so --filter=a=b filters for "a=b". An empty value
  // after '=' is still a value, and encoding names are matched without regard to case.
  const std::vector<std::vector<std::string>> pairs[] = {
      {{"--mode=keyword"}, {"--mode", "keyword"}},
      {{"--filter=a=b"}, {"--filter", "a=b"}},
      {{"--filter="}, {"--filter", ""}},
      {{"--max-length=7"}, {"--max-length", "7"}},
      {{"--sort=freq", "--reverse"}, {"--sort", "freq", "--reverse"}},
      {{"--encoding=euc-jp", "--replace"}, {"--encoding", "EUC-JP", "--replace"}},
  };
  for (const auto& pair : pairs) {
    // The parser takes the arguments without the program's name, so the command comes first.
    std::vector<std::string> joined = {"analyze"}, apart = {"analyze"};
    joined.insert(joined.end(), pair[0].begin(), pair[0].end());
    apart.insert(apart.end(), pair[1].begin(), pair[1].end());
    std::string error;
    const auto a = cli::ParseOptions(joined, &error);
    ASSERT_TRUE(a) << pair[0][0] << ": " << error;
    const auto b = cli::ParseOptions(apart, &error);
    ASSERT_TRUE(b) << error;
    // All these fields are compared for every pair; those that a pair does not set hold the same
    // default on both sides.
    EXPECT_EQ(a->bKeyPhrase, b->bKeyPhrase);
    EXPECT_EQ(a->view.strFilter, b->view.strFilter);
    EXPECT_EQ(a->view.nLengthMode, b->view.nLengthMode);
    EXPECT_EQ(a->view.nLengthBound, b->view.nLengthBound);
    EXPECT_EQ(a->view.nSort, b->view.nSort);
    EXPECT_EQ(a->read.nEncoding, b->read.nEncoding);
  }
  std::string error;
  // The last kwic is an argument of export, not a command, so it does not make --color apply.
  const auto opts = cli::ParseOptions({"export", "-o", "-", "--color=never", "kwic"}, &error);
  EXPECT_FALSE(opts);
  EXPECT_EQ(error, "--color applies to kwic only");
  const auto kwic = cli::ParseOptions({"kwic", "--color=always", "語"}, &error);
  ASSERT_TRUE(kwic) << error;
  EXPECT_EQ(kwic->nColor, cli::ColorMode::kAlways);
  EXPECT_FALSE(cli::ParseOptions({"analyze", "--all=1"}, &error));
  EXPECT_EQ(error, "option --all takes no value");
  // Each wrong bound says what is wrong with it.
  const std::pair<const char*, const char*> kBounds[] = {
      {"-5", "is negative; a bound is 0 or more"},
      {"-99999999999", "is negative; a bound is 0 or more"},
      {"2147483648", "is out of range; the largest is 2147483647"},
      {"+3", "is not a whole number (digits only)"},
      {" 3", "is not a whole number (digits only)"},
      {"3.0", "is not a whole number (digits only)"},
      {"99999999999x", "is not a whole number (digits only)"},
  };
  // The order of the checks decides the reason given. The sign comes first, so -99999999999 is
  // negative and not out of range; the digits come before the size, so 99999999999x is not a
  // number although it is also too long.
  for (const auto& [value, why] : kBounds) {
    // The argument after an option is its value even when it starts with '-', so "-5" is judged as
    // a number and not as an option.
    EXPECT_FALSE(cli::ParseOptions({"analyze", "--min-length", value}, &error)) << value;
    EXPECT_EQ(error, std::string("option --min-length: '") + value + "' " + why);
  }
  // The largest int itself is accepted; one more, 2147483648, is refused above.
  const auto largest = cli::ParseOptions({"analyze", "--max-freq", "2147483647"}, &error);
  ASSERT_TRUE(largest) << error;
  EXPECT_EQ(largest->view.nFreqBound, 2147483647);
}

// What the user typed, or a file's name, comes back in a message: its
// control characters as escapes, on one line.
TEST(CliMessages, ControlCharactersOfArgumentsAreEscaped) {
  // The newline in the argument becomes \x0A, and the only real newline is the one that ends the
  // message. A raw escape sequence could otherwise change the user's terminal.
  EXPECT_EQ(cli::MessageLine("unknown option --\x1b]0;x\x07\n"), "lexorin-cli: unknown option --\\x1B]0;x\\x07\\x0A\n");
  // C2 9B is U+009B, a control character even though it is valid UTF-8, so both its bytes are
  // escaped. C2 A0, the no-break space, is printable and stays.
  EXPECT_EQ(cli::MessageLine("a\x7f \xC2\x9B \xC2\xA0語"), "lexorin-cli: a\\x7F \\xC2\\x9B \xC2\xA0語\n");
  // Bytes that are no UTF-8 character: alone, cut short, overlong, a surrogate, at the end.
  EXPECT_EQ(cli::MessageLine("\x9B[2J \xE3\x81x \xC0\xAF \xED\xA0\x80 \xF0\x9F\x98\x80\xE3"),
            "lexorin-cli: \\x9B[2J \\xE3\\x81x \\xC0\\xAF \\xED\\xA0\\x80 \xF0\x9F\x98\x80\\xE3\n");
  // The shell's printf makes a real ESC byte in the name of a file that is not there, so the name
  // comes back in the error message.
  const CliResult r = RunCli("analyze \"$(printf 'in\\033[2J.txt')\"");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("in\\x1B[2J.txt: "), std::string::npos) << r.err;
}

TEST(CliExport, FileIsTheEngineExportByteForByte) {
  TempDir dir;
  // Hand-checked: one line, term, TAB, 30 spaces and the text.
  const std::string tiny = "テスト、テスト";
  // The term occurs twice in the text, but the export has one line for it, showing its first
  // place.
  CliResult r = RunCli("export -o '" + (dir / "tiny.csv").string() + "' -", &tiny);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.out.empty());
  EXPECT_EQ(ReadFileBytes(dir / "tiny.csv"), Utf16LeWithMark(u"テスト\t" + std::u16string(30, u' ') + u"テスト、テスト\n"));

  // Every form matches what the engine's own pipeline writes.
  WriteFileBytes(dir / "in.txt", kText);
  // The options are split at spaces below without a shell, so none of them may contain quotes.
  for (const char* args : {"", "--all", "--all --keep-alnum", "--sort term --reverse --any-length --all",
                           "--filter 形態素 --keep-hiragana"}) {
    r = RunCli(std::string("export ") + args + " -o '" + (dir / "cli.csv").string() + "' '" +
               (dir / "in.txt").string() + "'");
    ASSERT_EQ(r.status, 0) << args << r.err;

    std::string error;
    // export is refused without -o, so a name is given to satisfy the parser. Nothing is written
    // to it, as this test writes engine.csv itself.
    std::vector<std::string> argv = {"export", "-o", "x"};
    for (std::string a = args; !a.empty();) {
      // Without another space n is npos: substr takes the whole rest, and the text then becomes
      // empty and ends the loop. "--all --keep-alnum" gives two arguments, and an empty text gives
      // none.
      const std::size_t n = a.find(' ');
      argv.push_back(a.substr(0, n));
      a = n == std::string::npos ? "" : a.substr(n + 1);
    }
    const auto parsed = cli::ParseOptions(argv, &error);
    ASSERT_TRUE(parsed) << error;
    CTermEngine engine;
    std::string notice;
    ASSERT_TRUE(LoadInput((dir / "in.txt").string(), {}, engine, &error, &notice)) << error;
    engine.Analyze(1);
    // Uses the settings parsed from the same options the tool was given, so a difference in the
    // files lies in what the tool does with them.
    BuildResultView(engine, parsed->view);
    // The view must be built first. --all is not part of the view settings; it is passed to the
    // export text alone.
    const WriteResult written = WriteExportFile(dir / "engine.csv", engine.BuildExportText(parsed->bAllEntries));
    ASSERT_TRUE(written) << written.strError;
    EXPECT_EQ(ReadFileBytes(dir / "cli.csv"), ReadFileBytes(dir / "engine.csv")) << args;
  }
}

TEST(CliExport, OutputEncodings) {
  TempDir dir;
  const std::string tiny = "テスト、テスト";
  const std::u16string line = u"テスト\t" + std::u16string(30, u' ') + u"テスト、テスト\n";
  const struct {
    const char* args;
    // A std::string, because UTF-16 text holds zero bytes, such as the high byte of each padding
    // space, which would end a C string early.
    std::string bytes;
  } kForms[] = {
      {"", Utf16LeWithMark(line)},
      {"--output-encoding utf-16le", Utf16LeWithMark(line)},
      {"--output-encoding utf-8", ToUtf8(line)},
      {"--output-encoding UTF-8-BOM", "\xEF\xBB\xBF" + ToUtf8(line)},
  };
  for (const auto& form : kForms) {
    const CliResult r = RunCli(std::string("export ") + form.args + " -o '" + (dir / "out.csv").string() + "' -", &tiny);
    ASSERT_EQ(r.status, 0) << form.args << r.err;
    EXPECT_EQ(ReadFileBytes(dir / "out.csv"), form.bytes) << form.args;
  }
  const CliResult r = RunCli("export --output-encoding latin1 -o '" + (dir / "x.csv").string() + "' -", &tiny);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown output encoding 'latin1'"), std::string::npos) << r.err;
}

TEST(CliExport, MarkedLinesAndUnwritableTarget) {
  TempDir dir;
  const std::string text = "お客様、テスト";
  CliResult r = RunCli("export --all -o '" + (dir / "all.csv").string() + "' -", &text);
  ASSERT_EQ(r.status, 0) << r.err;
  // With --all each line starts with a mark column: × for a term the rules hide, empty for one
  // that is shown. The term starts at column 30 of the context, so テスト, after the four characters
  // of お客様、, gets 30 - 4 = 26 spaces.
  EXPECT_EQ(ReadFileBytes(dir / "all.csv"),
            Utf16LeWithMark(u"×\tお客様\t" + std::u16string(30, u' ') + u"お客様、テスト\n\tテスト\t" +
                            std::u16string(26, u' ') + u"お客様、テスト\n"));
  // The folder "no" does not exist. Failing to write gives status 1, apart from the 2 of usage
  // errors and of input that cannot be read.
  r = RunCli("export -o '" + (dir / "no" / "out.csv").string() + "' -", &text);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("can't write file."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("out.csv"), std::string::npos) << r.err;
}

TEST(CliInputFile, FilesGoThroughTheEngineLoader) {
  TempDir dir;
  WriteFileBytes(dir / "le.txt", Utf16LeWithMark(u"テスト\r\nテスト"));
  CliResult r = RunCli("kwic テスト '" + (dir / "le.txt").string() + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // The line break is two spaces in the context lines.
  EXPECT_EQ(r.out, std::string(30, ' ') + "テスト  テスト\n" + std::string(25, ' ') + "テスト  テスト\n");

  r = RunCli("analyze '" + (dir / "missing.txt").string() + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ファイルが開けませんでした。"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.txt"), std::string::npos) << r.err;
  // A folder given to kwic is refused with the same message as a file that is missing.
  r = RunCli("kwic テスト '" + dir.path().string() + "'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("ファイルが開けませんでした。"), std::string::npos) << r.err;
  // A pipe named as FILE is read once, so nothing is lost to a first look.
  const std::string cmd = "printf 'テスト、テスト' | '" LEXORIN_CLI_PATH "' analyze /dev/stdin > '" +
                          (dir / "out").string() + "'";
  // Run without RunCli, which would redirect standard input itself. The status of a pipeline is
  // that of its last command, here the tool.
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(dir / "out"), "テスト\tカタカナ\t3\t2\n");
}

}  // namespace
}  // namespace lexorin::test
