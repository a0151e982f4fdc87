// kwic: the context lines, in red and lined up on a terminal, and no control
// character of the text reaching the terminal raw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "kwic_output.h"
#include "text/utf8_text.h"

namespace lexorin::test {
namespace {

bool HaveTerminal() { return std::system("script -qec true /dev/null > /dev/null 2>&1") == 0; }

// What the tool prints with a terminal for its standard output (script(1),
// from util-linux, which Debian always has), with the environment given.
std::string OnATerminal(const TempDir& dir, const std::string& env, const std::string& args) {
  const std::string cmd = "script -qec \"env " + env + " '" LEXORIN_CLI_PATH "' " + args + "\" /dev/null > '" +
                          (dir / "terminal").string() + "'";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  return ReadFileBytes(dir / "terminal");
}

TEST(CliKwic, ListFormAsUtf8) {
  const std::string text = "テスト、テスト";
  const CliResult r = RunCli("kwic テスト -", &text);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(30, ' ') + "テスト、テスト\n" + std::string(26, ' ') + "テスト、テスト\n");
  // A term that the filter or the rules hide has no context lines to show.
  for (const char* args : {"kwic テス -", "kwic テスト --min-freq 3 -", "kwic お客様 -"}) {
    const std::string withGuest = "お客様、" + text;
    const CliResult miss = RunCli(args, &withGuest);
    EXPECT_EQ(miss.status, 1) << args;
    EXPECT_TRUE(miss.out.empty());
    EXPECT_NE(miss.err.find("not among the shown terms"), std::string::npos) << miss.err;
  }
  const std::string withGuest = "お客様、" + text;
  EXPECT_EQ(RunCli("kwic お客様 --keep-hiragana -", &withGuest).status, 0);
}

TEST(CliKwic, RedAndAlignedTerms) {
  const std::u16string text = u"  語x\nああ語\n";
  const struct {
    cli::KwicStyle style;
    const char* out;
  } forms[] = {
      {{false, false}, "  語x\nああ語\n"},
      {{true, false}, "  \x1b[31m語\x1b[0mx\nああ\x1b[31m語\x1b[0m\n"},
      // The second line has four columns in front of its term, the first two.
      {{false, true}, "    語x\nああ語\n"},
  };
  for (const auto& form : forms)
    EXPECT_EQ(cli::FormatKwic(text, {2, 7}, 1, form.style), form.out) << form.style.bColour << form.style.bAlign;
}

// Escape sequences in a document set a terminal's title or clear its
// screen: every control character goes out as a visible mark, in the place
// of its code unit.
TEST(CliKwic, ControlCharactersNeverGoOutRaw) {
  const std::u16string text = u"\x1b]0;title\x07\tA\x7f\x9b" u"2J語\x01\n";
  EXPECT_EQ(cli::FormatKwic(text, {16}, 1, {}),
            "\u241B]0;title\u2407\u2409A\u2421\uFFFD2J語\u2401\n");
  // ESC, BEL and the C1 control CSI (U+009B, C2 9B in UTF-8).
  const std::string input = "\x1b]0;pwned\x07テスト、\xC2\x9B" "2Jテスト";
  const CliResult r = RunCli("kwic テスト -", &input);
  ASSERT_EQ(r.status, 0) << r.err;
  for (const unsigned char c : r.out) EXPECT_TRUE(c >= 0x20 || c == '\n') << "a raw control byte " << int{c};
  for (std::size_t i = r.out.find('\xC2'); i != std::string::npos; i = r.out.find('\xC2', i + 1))
    EXPECT_FALSE(static_cast<unsigned char>(r.out[i + 1]) < 0xA0) << "a raw C1 control";
  EXPECT_NE(r.out.find("\u241B]0;pwned\u2407テスト、\uFFFD2J"), std::string::npos) << r.out;
}

TEST(CliKwic, ColourAsAskedAndAsTheEnvironmentSays) {
  using cli::ColorMode;
  const struct {
    ColorMode nMode;
    bool bTerminal;
    const char* pszNoColor;
    const char* pszTerm;
    bool bColour;
  } cases[] = {
      {ColorMode::kAuto, true, nullptr, "xterm-256color", true},
      {ColorMode::kAuto, true, "", "xterm", true},  // NO_COLOR counts when it is not empty
      {ColorMode::kAuto, true, "1", "xterm", false},
      {ColorMode::kAuto, true, nullptr, "dumb", false},
      {ColorMode::kAuto, true, nullptr, nullptr, true},
      {ColorMode::kAuto, false, nullptr, "xterm", false},
      {ColorMode::kAlways, false, "1", "dumb", true},
      {ColorMode::kNever, true, nullptr, "xterm", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cli::WantsColour(c.nMode, c.bTerminal, c.pszNoColor, c.pszTerm), c.bColour)
        << static_cast<int>(c.nMode) << c.bTerminal << (c.pszNoColor ? c.pszNoColor : "-") << (c.pszTerm ? c.pszTerm : "-");
  const std::string text = "テスト、テスト";
  const CliResult r = RunCli("kwic --color=always テスト -", &text);
  EXPECT_EQ(r.out, std::string(30, ' ') + "\x1b[31mテスト\x1b[0m、テスト\n" + std::string(26, ' ') +
                       "テスト、\x1b[31mテスト\x1b[0m\n");
}

// On a terminal the lines are padded so that the terms stand in one column,
// in red unless NO_COLOR is set; elsewhere they are the engine's lines.
TEST(CliKwic, OnATerminalTheTermsStandInOneColumn) {
  if (!HaveTerminal()) GTEST_SKIP() << "no pseudo-terminal here";
  TempDir dir;
  WriteFileBytes(dir / "in.txt", "漢字。テスト、テスト");
  const std::string kwic = "kwic テスト '" + (dir / "in.txt").string() + "'";
  const std::string out = OnATerminal(dir, "-u NO_COLOR TERM=xterm", kwic);
  // In front of the first term 27 spaces and 漢字。 (33 columns), of the
  // second 23 spaces and 漢字。テスト、 (37 columns): the first line gets 4 more.
  EXPECT_NE(out.find(std::string(31, ' ') + "漢字。\x1b[31mテスト\x1b[0m、テスト"), std::string::npos) << out;
  EXPECT_NE(out.find(std::string(23, ' ') + "漢字。テスト、\x1b[31mテスト\x1b[0m"), std::string::npos) << out;
  const std::string plain = OnATerminal(dir, "NO_COLOR=1 TERM=xterm", kwic);
  EXPECT_EQ(plain.find('\x1b'), std::string::npos) << plain;
  EXPECT_NE(plain.find(std::string(31, ' ') + "漢字。テスト、テスト"), std::string::npos) << plain;
  const std::string never = OnATerminal(dir, "-u NO_COLOR TERM=xterm", "--color never " + kwic);
  EXPECT_EQ(never.find('\x1b'), std::string::npos) << never;
}

}  // namespace
}  // namespace lexorin::test
