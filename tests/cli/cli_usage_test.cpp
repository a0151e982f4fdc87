// lexorin-cli's usage errors and --help, byte for byte: the messages,
// which one is named when a command line holds several errors, and the
// help text, as the option table (cli/option_table.cpp) makes them.
#include <gtest/gtest.h>
#include <string>

#include "cli_runner.h"

namespace lexorin::test {
namespace {

// Holds one refused command line and the cause it must report. Both members point at string
// literals, so kUsageErrors can be constexpr. The program name before the message and the hint
// after it are left out here, since the test adds them to every row.
struct UsageCase {
  // The shell parses this text, so quoting decides what the tool gets: '' arrives as an empty
  // argument, and "$(printf '\377')" arrives as the single byte 0xFF, which is not valid UTF-8.
  const char* args;     // the command line after lexorin-cli, for the shell
  // Written without a newline. It names options as the tool does, which can differ from what was
  // typed: merge --recursive is reported as -r, kwic --output as -o, and the value UTF-32 comes
  // back as utf-32.
  const char* message;  // the first line on standard error, after "lexorin-cli: "
};

// The rows also fix the order of the checks. Errors found while options are read come before the
// rules about commands: kwic --into c -o d T reports that the two options exclude each other,
// although neither applies to kwic. Among the command rules a missing output comes early: export
// --color always --output-encoding utf-8 a is told about -o, not about --color. Names such as a, b
// and k stand for files that need not exist, because the exact message shows that the command line
// was refused before a file was at fault.
constexpr UsageCase kUsageErrors[] = {
    // An option's value: missing, or not one it takes.
    {"analyze --mode", "option --mode needs a value"},
    {"analyze --mode fast", "unknown mode 'fast' (keyword or keyphrase)"},
    {"analyze --mode=", "unknown mode '' (keyword or keyphrase)"},
    {"analyze --format xml", "unknown format 'xml' (tsv, jsonl, csv, tbx or glossary)"},
    {R"x(analyze --filter "$(printf '\377')")x", "option --filter: not valid UTF-8"},
    {"analyze --match middle", "unknown match 'middle' (partial, exact, prefix or suffix)"},
    {"analyze --min-length 3 --any-length", "options --min-length and --any-length exclude each other"},
    {"analyze --any-length --max-length 4", "options --any-length and --max-length exclude each other"},
    {"analyze --min-freq 1 --max-freq 2", "options --min-freq and --max-freq exclude each other"},
    {"analyze --min-length x", "option --min-length: 'x' is not a whole number (digits only)"},
    {"analyze --min-length 3x", "option --min-length: '3x' is not a whole number (digits only)"},
    {"analyze --max-length=-1", "option --max-length: '-1' is negative; a bound is 0 or more"},
    {"analyze --min-freq 2147483648", "option --min-freq: '2147483648' is out of range; the largest is 2147483647"},
    {"analyze --max-freq ''", "option --max-freq: '' is not a whole number (digits only)"},
    {"analyze --sort size", "unknown sort 'size' (term, kind, length, freq or keyness)"},
    {"analyze --encoding latin1", "unknown encoding 'latin1' (auto, UTF-8, UTF-16LE, UTF-16BE, Shift_JIS, EUC-JP, ISO-2022-JP)"},
    {"analyze --encoding", "option --encoding needs a value"},
    {"analyze --reference ''", "option --reference needs a file or folder name"},
    {"analyze --known=", "option --known needs a file name"},
    {"export --output-encoding UTF-32 -o x a", "unknown output encoding 'utf-32' (utf-16le, utf-8 or utf-8-bom)"},
    {"kwic --color sometimes T", "unknown --color 'sometimes' (auto, always or never)"},
    {"export --output '' a", "option --output needs a file name"},
    // -o and --into; options unknown, or given a value they do not take.
    {"merge --into a -o b c", "options -o and --into exclude each other"},
    {"merge -o b --into a c", "options -o and --into exclude each other"},
    {"merge --into - b", "option --into needs a count file, not standard input"},
    {"analyze --bogus", "unknown option --bogus"},
    {"analyze -x", "unknown option -x"},
    {"analyze -r=1", "unknown option -r=1"},
    {"analyze --reverse=1", "option --reverse takes no value"},
    {"analyze --keep-blanks=", "option --keep-blanks takes no value"},
    {"analyze --any-length=5", "option --any-length takes no value"},
    {"--help=x", "option --help takes no value"},
    // Among errors in the options themselves the first given wins, even over --help.
    {"analyze --mode fast --bogus", "unknown mode 'fast' (keyword or keyphrase)"},
    {"--help --mode fast", "unknown mode 'fast' (keyword or keyphrase)"},
    {"analyze --min-length 3 --any-length=5", "options --min-length and --any-length exclude each other"},
    // The command.
    {"", "missing command"},
    {"frobnicate", "unknown command frobnicate"},
    {"-- --help", "unknown command --help"},
    // Options given to a command they do not apply to, and the rules between options.
    {"count --format tsv -o o a", "--format applies to analyze only"},
    {"export --known k -o o a", "--known applies to analyze only"},
    {"kwic --known-mark T a", "--known-mark applies to analyze only"},
    {"export --reference r -o o a", "--reference applies to analyze only"},
    {"analyze --known-mark a", "--known-mark needs --known FILE"},
    {"analyze --sort keyness a", "--sort keyness needs --reference"},
    {"analyze --all a", "--all applies to export only"},
    {"analyze -o o a", "-o applies to export, count and merge only"},
    {"kwic --output o T a", "-o applies to export, count and merge only"},
    {"count --into a b", "--into applies to merge only"},
    {"export a", "export needs -o OUT"},
    {"count a", "count needs -o OUT"},
    {"merge a b", "merge needs -o OUT or --into COUNTS"},
    {"count --filter x -o o a", "--filter does not apply to count: a count file holds every term"},
    {"merge --sort term -o o a", "--sort does not apply to merge: a count file holds every term"},
    {"count --any-length -o o a", "--any-length does not apply to count: a count file holds every term"},
    {"merge --reverse -o o a", "--reverse does not apply to merge: a count file holds every term"},
    {"kwic --keep-blanks T a", "--keep-blanks applies to analyze and count only"},
    {"export -r -o o a", "-r applies to analyze and count only"},
    {"merge --recursive -o o a", "-r applies to analyze and count only"},
    {"merge --mode keyword -o o a", "merge takes the mode of its count files, which are UTF-8: no --mode or --encoding"},
    {"merge --encoding UTF-8 -o o a", "merge takes the mode of its count files, which are UTF-8: no --mode or --encoding"},
    {"analyze --output-encoding utf-8 a", "--output-encoding applies to export only"},
    {"merge --output-encoding utf-8 -o o a", "--output-encoding applies to export only"},
    {"analyze --color always a", "--color applies to kwic only"},
    {"analyze --replace a", "--replace needs --encoding NAME: bytes are replaced only in an encoding named"},
    // Each command's arguments; standard input read once at most.
    {"kwic", "kwic needs a TERM"},
    {R"x(kwic "$(printf '\377')" a)x", "TERM must be non-empty UTF-8 text"},
    {"kwic '' a", "TERM must be non-empty UTF-8 text"},
    {"kwic T a b", "unexpected argument b"},
    {"export -o o a b", "unexpected argument b"},
    {"count -o o", "count needs at least one PATH"},
    {"merge -o o", "merge needs at least one count file"},
    {"analyze - -", "standard input ('-') can be read only once"},
    {"analyze --reference -", "standard input ('-') can be read only once"},
    {"analyze --known - a --reference -", "standard input ('-') can be read only once"},
    {"analyze --reference - a --known -", "standard input ('-') can be read only once"},
    // Several errors at once: which one is named.
    {"count --all --format tsv", "--format applies to analyze only"},
    {"kwic --known x --format tsv T", "--format applies to analyze only"},
    {"export --known-mark --reference r", "--known-mark applies to analyze only"},
    {"analyze --known-mark --all a", "--known-mark needs --known FILE"},
    {"analyze --sort keyness -o o a", "--sort keyness needs --reference"},
    {"count --filter x a", "count needs -o OUT"},
    {"merge --keep-blanks a", "merge needs -o OUT or --into COUNTS"},
    {"merge --filter x --mode keyword -o o a", "--filter does not apply to merge: a count file holds every term"},
    {"kwic -r --color always --keep-blanks T a", "--keep-blanks applies to analyze and count only"},
    {"export --color always --output-encoding utf-8 a", "export needs -o OUT"},
    {"export --replace --color always -o o a", "--color applies to kwic only"},
    {"kwic --replace", "--replace needs --encoding NAME: bytes are replaced only in an encoding named"},
    {"merge --mode keyword --replace -o o a", "merge takes the mode of its count files, which are UTF-8: no --mode or --encoding"},
    {"count --known k --reference r -o o a", "--known applies to analyze only"},
    {"export --all --into c a", "--into applies to merge only"},
    {"kwic --into c -o d T", "options -o and --into exclude each other"},
    {"analyze --sort keyness --known-mark a", "--known-mark needs --known FILE"},
    {"merge --into c --keep-blanks --color never a", "--keep-blanks applies to analyze and count only"},
};

// Starts the tool once for each row and compares exit status, standard output and standard error
// in full. A new message, or a change in which of several errors is named, therefore needs its row
// changed too.
TEST(CliUsage, EveryUsageErrorNamesItsCause) {
  // The checks in the loop are EXPECTs, so one wrong row does not hide the rows after it. Each
  // prints the row's args, the only thing that tells the rows apart in a failure.
  for (const UsageCase& c : kUsageErrors) {
    // Without a second argument RunCli connects standard input to /dev/null, so a row that names
    // '-' meets an end of file at once and cannot hang the test.
    const CliResult r = RunCli(c.args);
    // RunCli gives -1 when the shell did not exit normally, so such an end cannot pass for a usage
    // error.
    EXPECT_EQ(r.status, 2) << c.args;
    // The message belongs on standard error alone; a script that reads the tool's output must not
    // take an error for results.
    EXPECT_EQ(r.out, "") << c.args;
    // Comparing the whole stream also catches an extra line. For analyze -x it must hold
    // "lexorin-cli: unknown option -x", the hint and nothing else.
    EXPECT_EQ(r.err, std::string("lexorin-cli: ") + c.message + "\nTry 'lexorin-cli --help' for more information.\n")
        << c.args;
  }
}

// Help is answered before the command is checked, but after the options are read. So frobnicate
// --help prints the help, while --help --mode fast in kUsageErrors is still an error.
TEST(CliUsage, HelpIsTheFixtureAndWinsOverCommandErrors) {
  // LEXORIN_USAGE_DIR has to be a string literal, as it is joined to the file name when compiling.
  const std::string help = ReadFileBytes(LEXORIN_USAGE_DIR "/help.txt");
  // ReadFileBytes returns an empty string for a file it cannot open. Stopping here keeps a missing
  // fixture from being compared with the tool's output as if it were the expected text.
  ASSERT_FALSE(help.empty());
  // --help and -h anywhere, whatever the command (or none, or an unknown one).
  for (const char* args : {"--help", "-h", "analyze -h", "frobnicate --help", "merge --help -o x"}) {
    const CliResult r = RunCli(args);
    // Help that was asked for is a success, even with an unknown command beside it.
    EXPECT_EQ(r.status, 0) << args;
    // The fixture is compared with its line ends, so any change to the option table that alters
    // the help must update help.txt as well.
    EXPECT_EQ(r.out, help) << args;
    EXPECT_EQ(r.err, "") << args;
  }
  // The version wins over errors of the command in the same way: count --version has neither an
  // output nor a PATH and still succeeds.
  for (const char* args : {"--version", "--version frobnicate", "count --version"}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 0) << args;
    // LEXORIN_VERSION must also be a string literal, since it is joined to the texts on both
    // sides.
    EXPECT_EQ(r.out, "lexorin-cli " LEXORIN_VERSION "\n") << args;
  }
}

}  // namespace
}  // namespace lexorin::test
