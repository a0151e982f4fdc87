#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli_runner.h"
#include "../utf16le_bytes.h"

namespace lexorin::test {
namespace {

namespace fs = std::filesystem;

// "テスト、テスト" in the encodings the tool is given.
const std::string kUtf8Text = "テスト、テスト";
const std::u16string kText = u"テスト、テスト";
const std::string kShiftJisText = "\x83\x65\x83\x58\x83\x67\x81\x41\x83\x65\x83\x58\x83\x67";
const std::string kEucJpText = "\xa5\xc6\xa5\xb9\xa5\xc8\xa1\xa2\xa5\xc6\xa5\xb9\xa5\xc8";
const std::string kIso2022JpText = "\x1b$B\x25\x46\x25\x39\x25\x48\x21\x22\x25\x46\x25\x39\x25\x48\x1b(B";
const std::string kTerms = "テスト\tカタカナ\t3\t2\n";

std::string InFile(const TempDir& dir, const std::string& bytes) {
  WriteFileBytes(dir / "in.txt", bytes);
  return "'" + (dir / "in.txt").string() + "'";
}

TEST(CliInput, EveryEncodingGivesTheSameTerms) {
  const struct {
    std::string bytes;
    const char* notice;  // on standard error: the encoding guessed, or nothing
  } kInputs[] = {
      {kUtf8Text, ""},
      {"\xEF\xBB\xBF" + kUtf8Text, ""},
      {"\xFF\xFE" + Utf16LeBytes(kText), ""},
      {"\xFF\xFE" + Utf16LeBytes(kText) + "X", ""},  // a final odd byte is ignored
      {"\xFE\xFF" + Utf16BeBytes(kText), ""},
      {Utf16LeBytes(kText + u"\n"), "read as UTF-16LE"},
      {Utf16BeBytes(kText + u"\n"), "read as UTF-16BE"},
      {kShiftJisText, "read as Shift_JIS"},
      {kEucJpText, "read as EUC-JP"},
      {kIso2022JpText, "read as ISO-2022-JP"},
  };
  TempDir dir;
  for (const auto& input : kInputs) {
    const CliResult fromFile = RunCli("analyze " + InFile(dir, input.bytes));
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, kTerms);
    const CliResult fromStdin = RunCli("analyze -", &input.bytes);
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, kTerms);
    if (*input.notice == '\0') {
      EXPECT_EQ(fromFile.err, "");
    } else {
      EXPECT_NE(fromFile.err.find("in.txt: " + std::string(input.notice)), std::string::npos) << fromFile.err;
      EXPECT_NE(fromStdin.err.find("standard input: " + std::string(input.notice)), std::string::npos)
          << fromStdin.err;
    }
  }
}

TEST(CliInput, NamedEncodingAndReplacement) {
  TempDir dir;
  const std::string file = InFile(dir, kShiftJisText + "\xFF");
  for (const char* name : {"Shift_JIS", "shift_jis", "CP932", "windows-31j"}) {
    const CliResult r = RunCli("analyze --encoding " + std::string(name) + " --replace " + file);
    EXPECT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(r.out, kTerms) << name;
    EXPECT_NE(r.err.find("in.txt: 1 byte not valid Shift_JIS replaced by U+FFFD"), std::string::npos) << r.err;
  }
  // Named and not valid: refused, with the offset and what would read it anyway.
  CliResult r = RunCli("analyze --encoding EUC-JP " + file);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("in.txt: not valid EUC-JP (bad byte at offset 0); --replace"), std::string::npos) << r.err;
  // Named, it wins over what the bytes would say: UTF-8 read as EUC-JP.
  r = RunCli("analyze --encoding euc-jp --any-length " + InFile(dir, "\xC3\xA9\xC3\xA9"));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "辿辿\t漢字\t2\t1\n");
  // UTF-16LE named reads it with or without the mark.
  for (const std::string& bytes : {Utf16LeBytes(kText), "\xFF\xFE" + Utf16LeBytes(kText)}) {
    r = RunCli("analyze --encoding UTF-16LE " + InFile(dir, bytes));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, kTerms);
    EXPECT_EQ(r.err, "");
  }
  for (const char* args : {"analyze --replace -", "analyze --encoding auto --replace -", "analyze --encoding latin1 -",
                           "analyze --encoding", "analyze --output-encoding utf-8 -"}) {
    r = RunCli(args, &kUtf8Text);
    EXPECT_TRUE(r.out.empty()) << args;
    ExpectUsageError(r, args);
  }
  r = RunCli("analyze --encoding latin1 -", &kUtf8Text);
  EXPECT_NE(r.err.find("unknown encoding 'latin1' (auto, UTF-8, UTF-16LE, UTF-16BE, Shift_JIS, EUC-JP, ISO-2022-JP)"),
            std::string::npos)
      << r.err;
}

// A pipe gives no size up front: its bytes are read until the end, however many.
TEST(CliInput, LongInputFromAPipeIsReadWhole) {
  TempDir dir;
  std::string text;
  for (int i = 0; i < 20000; ++i) text += kUtf8Text + "x" + std::to_string(i) + "\n";
  WriteFileBytes(dir / "in.txt", text);
  const std::string cmd = "cat '" + (dir / "in.txt").string() + "' | '" LEXORIN_CLI_PATH
                          "' analyze --sort term /dev/stdin > '" + (dir / "out").string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const CliResult fromFile = RunCli("analyze --sort term '" + (dir / "in.txt").string() + "'");
  ASSERT_EQ(fromFile.status, 0) << fromFile.err;
  EXPECT_NE(fromFile.out.find("x19999\t"), std::string::npos) << "the last line";
  EXPECT_EQ(ReadFileBytes(dir / "out"), fromFile.out);
}

TEST(CliInput, RefusedInputsFailWithOneLineAndNoOutput) {
  TempDir dir;
  struct Refused {
    std::string bytes;
    const char* mentions;
  } cases[] = {
      {"abc\xFF" "def", "no encoding tried reads it cleanly (UTF-8: bad byte at offset 3; "},
      {"abc\xFF" "def", "Shift_JIS: bad byte at offset 3"},
      {"\xEF\xBB\xBF" "ab\xC0\xAF", "(UTF-8: bad byte at offset 5); name one with --encoding"},
      {"\xEF\xBB\xBF" "ab\xED\xA0\x80", "UTF-8: bad byte at offset 5"},  // an encoded surrogate
      {"\xFE\xFF\x30\xC6\x30", "(UTF-16BE: bad byte at offset 4)"},     // cut short
  };
  for (const Refused& c : cases) {
    WriteFileBytes(dir / "bad.txt", c.bytes);
    const CliResult r = RunCli("analyze '" + (dir / "bad.txt").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("bad.txt: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const CliResult missing = RunCli("analyze '" + (dir / "missing.txt").string() + "'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing.txt: ファイルが開けませんでした。 (No such file or directory)"),
            std::string::npos)
      << missing.err;
  // A folder whose only file is refused: that file named, and nothing read.
  const CliResult folder = RunCli("analyze '" + dir.path().string() + "'");
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("bad.txt: "), std::string::npos) << folder.err;
  EXPECT_NE(folder.err.find("no input could be read"), std::string::npos) << folder.err;
  EXPECT_TRUE(folder.out.empty());
}

// What a shell runs: the tool with its standard error caught.
CliResult RunShell(const TempDir& dir, const std::string& strCommand) {
  const std::string cmd = "cd '" + dir.path().string() + "' && " + strCommand + " > out 2> err";
  const int nRaw = std::system(cmd.c_str());
  return {WIFEXITED(nRaw) ? WEXITSTATUS(nRaw) : -1, ReadFileBytes(dir / "out"), ReadFileBytes(dir / "err")};
}

// Input that cannot be read, or that is past the size limit, gets one line
// that names it and exit status 2; a file past the limit by its size alone
// is not read at all (this one is sparse, and takes no room).
TEST(CliInput, ReadErrorsAndInputsPastTheLimit) {
  TempDir dir;
  fs::create_directory(dir / "folder");
  WriteFileBytes(dir / "huge.txt", "");
  fs::resize_file(dir / "huge.txt", std::uint64_t{16} << 30);
  const std::string cli = "'" LEXORIN_CLI_PATH "'";
  const struct {
    std::string command;
    std::string err;
  } cases[] = {
      {cli + " analyze - < folder", "standard input: cannot read: Is a directory (after 0 bytes)"},
      {cli + " analyze <&-", "standard input: cannot read: Bad file descriptor (after 0 bytes)"},
      {cli + " analyze huge.txt", "huge.txt: too large: 17179869184 bytes; the limit is 1073741828 bytes"},
#if !LEXORIN_PORTABLE
      {cli + " analyze - < huge.txt", "standard input: too large: 17179869184 bytes; the limit is 1073741828 bytes"},
#else  // the standard library cannot tell standard input's size: it is read as far as the limit
      {cli + " analyze - < huge.txt", "standard input: too large: more than 268435456 code units; the limit is 268435456"},
#endif
  };
  for (const auto& c : cases) {
    const CliResult r = RunShell(dir, c.command);
    EXPECT_EQ(r.status, 2) << c.command;
    EXPECT_EQ(r.err, "lexorin-cli: " + c.err + "\n") << c.command;
    EXPECT_TRUE(r.out.empty()) << c.command;
  }
}

// An endless source is read only as far as the limit. Reads a gigabyte: run
// in the release build only.
TEST(CliInput, EndlessInputStopsRightAfterTheLimit) {
#ifndef LEXORIN_RELEASE_BUILD
  GTEST_SKIP() << "runs in the release build only";
#endif
  TempDir dir;
  const CliResult r = RunShell(dir, "'" LEXORIN_CLI_PATH "' analyze /dev/zero");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "lexorin-cli: /dev/zero: too large: more than 268435456 code units; the limit is 268435456\n");
}

// The tool reads a long UTF-8 file a block at a time and names the offset
// of a bad sequence in the file, past a mark.
TEST(CliInput, LongUtf8FileWithABadSequence) {
  TempDir dir;
  std::string text;
  while (text.size() < 3'000'000) text += "テスト、";
  const std::size_t nBadAt = text.size() / 2 + 5;
  std::string broken = "\xEF\xBB\xBF" + text;
  broken[3 + nBadAt] = 'x';  // a continuation byte replaced: the character it was in is bad
  WriteFileBytes(dir / "bad.txt", broken);
  const CliResult bad = RunCli("analyze '" + (dir / "bad.txt").string() + "'");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("(UTF-8: bad byte at offset " + std::to_string(3 + nBadAt - 2) + ")"), std::string::npos)
      << bad.err;
  WriteFileBytes(dir / "good.txt", "\xEF\xBB\xBF" + text);
  const CliResult good = RunCli("analyze '" + (dir / "good.txt").string() + "'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "テスト\tカタカナ\t3\t" + std::to_string(text.size() / 12) + "\n");
}

TEST(CliUsage, HelpVersionAndUsageErrors) {
  const CliResult help = RunCli("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: lexorin-cli analyze"), std::string::npos);
  for (const char* option : {"--encoding NAME", "--replace", "--output-encoding utf-16le|utf-8|utf-8-bom",
                             "--color auto|always|never", "--version", "'-o -'"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  const CliResult version = RunCli("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "lexorin-cli " LEXORIN_VERSION "\n");
  // Into a full device: said, with exit status 1.
  for (const char* option : {"--help", "--version"}) {
    const std::string cmd = "'" LEXORIN_CLI_PATH "' " + std::string(option) + " > /dev/full 2> /dev/null";
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1) << option;
  }
  for (const char* args : {"", "analyze --bogus", "analyze --mode", "analyze --mode fast", "analyze --format xml",
                           "frobnicate", "kwic T a b", "--mode=fast analyze", "analyze --bogus=1",
                           // The glossary commands and options where they do not apply.
                           "count a", "merge -o x", "count --filter x -o o a", "merge --mode keyword -o o a",
                           "analyze --known-mark a", "analyze --sort keyness a", "export --reference r -o o a",
                           "kwic --keep-blanks T a",
                           // Standard input once, whatever reads it (no input given stands for it).
                           "analyze - -", "analyze --reference - -", "analyze --reference - a --known -",
                           "analyze --reference -", "analyze --known - a --reference - --reference r"}) {
    const CliResult r = RunCli(args);
    EXPECT_TRUE(r.out.empty()) << args;
    ExpectUsageError(r, args);
  }
}

}  // namespace
}  // namespace lexorin::test
