#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "cli_runner.h"
#include "../utf16le_bytes.h"

namespace lexorin::test {
namespace {

// "テスト、テスト" in the encodings the tool is given.
const std::string kUtf8Text = "テスト、テスト";
std::string Utf16Le(const std::u16string& s, bool bMark) {
  return (bMark ? "\xFF\xFE" : "") + Utf16LeBytes(s);
}

TEST(CliInput, AcceptedEncodingsGiveTheSameTerms) {
  const std::string expected = "テスト\tカタカナ\t3\t2\n";
  const std::string inputs[] = {
      kUtf8Text,
      "\xEF\xBB\xBF" + kUtf8Text,
      Utf16Le(u"テスト、テスト", true),
      Utf16Le(u"テスト、テスト", true) + "X",  // a final odd byte is ignored
  };
  TempDir dir;
  for (const std::string& bytes : inputs) {
    WriteFileBytes(dir / "in.txt", bytes);
    const CliResult fromFile = RunCli("analyze '" + (dir / "in.txt").string() + "'");
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, expected);
    const CliResult fromStdin = RunCli("analyze -", &bytes);
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, expected);
  }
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
      {"\xFE\xFF\x30\xC6", "big-endian"},
      {"abc\xFF" "def", "UTF-8"},
      {"\xC0\xAF", "UTF-8"},          // overlong
      {"\xED\xA0\x80", "UTF-8"},      // encoded surrogate
      {"\xE3\x83", "UTF-8"},          // truncated sequence
  };
  for (const Refused& c : cases) {
    WriteFileBytes(dir / "bad.txt", c.bytes);
    const CliResult r = RunCli("analyze '" + (dir / "bad.txt").string() + "'");
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("bad.txt"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
  const CliResult missing = RunCli("analyze '" + (dir / "missing.txt").string() + "'");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing.txt"), std::string::npos);
  const CliResult folder = RunCli("analyze '" + dir.path().string() + "'");
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("directory"), std::string::npos) << folder.err;
  EXPECT_TRUE(folder.out.empty());
}

TEST(CliUsage, HelpAndUsageErrors) {
  const CliResult help = RunCli("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: lexorin-cli analyze"), std::string::npos);
  for (const char* args : {"", "analyze --bogus", "analyze --mode", "analyze --mode fast", "analyze --format xml",
                           "frobnicate", "analyze a b"}) {
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.out.empty()) << args;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << args;
  }
}

}  // namespace
}  // namespace lexorin::test
