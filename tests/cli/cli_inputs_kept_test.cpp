// count, merge and analyze never write over a file they read, under any
// name, and say when one file is named twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_runner.h"

namespace lexorin::test {
namespace {

namespace fs = std::filesystem;

const std::string kText = "テスト、テスト";

std::string Quoted(const fs::path& p) {
  std::string quoted = "'";  // built in steps: GCC 12 warns falsely (-Wrestrict) on "'" + std::string&&
  quoted += p.string();
  quoted += '\'';
  return quoted;
}

// A folder with a text, a link and a hard link to it, and a folder holding
// a copy.
struct Inputs {
  TempDir dir;
  Inputs() {
    WriteFileBytes(dir / "a.txt", kText);
    fs::create_symlink("a.txt", dir / "link.txt");
    fs::create_hard_link(dir / "a.txt", dir / "hard.txt");
    fs::create_directory(dir / "d");
    WriteFileBytes(dir / "d" / "b.txt", kText);
  }
  std::string operator()(const std::string& name) const { return Quoted(dir / name); }
};

TEST(CliInputsKept, CountAndMergeRefuseTheirInputsUnderEveryName) {
  Inputs in;
  ASSERT_EQ(RunCli("count " + in("a.txt") + " -o " + in("c1")).status, 0);
  const std::string kCounts = ReadFileBytes(in.dir / "c1");
  struct Case {
    std::string args;  // the command line
    std::string target, what;
  } cases[] = {
      {"count " + in("a.txt") + " -o " + in("a.txt"), "a.txt", "the counts"},
      {"count " + in("a.txt") + " -o " + in("link.txt"), "link.txt", "the counts"},
      {"count " + in("a.txt") + " -o " + in("hard.txt"), "hard.txt", "the counts"},
      {"count -r " + in("d") + " -o " + in("d/b.txt"), "d/b.txt", "the counts"},
      {"merge " + in("c1") + " -o " + in("c1"), "c1",
       "the sum to another file, or add to it with merge --into " + (in.dir / "c1").string()},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.status, 1) << c.args;
    EXPECT_EQ(r.err, "lexorin-cli: can't write file. " + (in.dir / c.target).string() + ": is an input file, which " +
                         "stays as it was; write " + c.what + (c.what == "the counts" ? " to another file" : "") + "\n")
        << c.args;
  }
#if !LEXORIN_PORTABLE  // the standard library cannot tell which file standard input reads
  const std::string cmd = "'" LEXORIN_CLI_PATH "' count - -o " + in("hard.txt") + " < " + in("a.txt") + " 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
#endif
  EXPECT_EQ(ReadFileBytes(in.dir / "a.txt"), kText);
  EXPECT_EQ(ReadFileBytes(in.dir / "d" / "b.txt"), kText);
  EXPECT_EQ(ReadFileBytes(in.dir / "c1"), kCounts);
}

#if !LEXORIN_PORTABLE  // the standard library cannot tell which file standard output writes
// Into a file that standard output writes to (>>, or > after the shell has
// emptied it): refused as cat refuses it.
TEST(CliInputsKept, AnalyzeRefusesAnInputAsStandardOutput) {
  Inputs in;
  const std::string cmd = "'" LEXORIN_CLI_PATH "' analyze " + in("a.txt") + " >> " + in("hard.txt") + " 2> " + in("err");
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
  EXPECT_EQ(ReadFileBytes(in.dir / "err"), "lexorin-cli: can't write file. standard output: is the input file, which "
                                           "stays as it was; write the output to another file\n");
  EXPECT_EQ(ReadFileBytes(in.dir / "a.txt"), kText);
}
#endif

// merge --into reads every count file whole, then replaces the first with
// the sum: a running total.
TEST(CliInputsKept, MergeIntoKeepsARunningTotal) {
  Inputs in;
  ASSERT_EQ(RunCli("count " + in("a.txt") + " -o " + in("one")).status, 0);
  ASSERT_EQ(RunCli("count " + in("a.txt") + " " + in("d/b.txt") + " -o " + in("two")).status, 0);
  ASSERT_EQ(RunCli("count " + in("a.txt") + " -o " + in("total")).status, 0);
  const CliResult r = RunCli("merge --into " + in("total") + " " + in("one"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFileBytes(in.dir / "total"), ReadFileBytes(in.dir / "two"));

  for (const char* args : {"merge --into a b -o c", "merge -o c --into a b", "count --into a b", "merge --into - b",
                           "merge a b"})
    ExpectUsageError(RunCli(args), args);
}

// One file named twice, by a name, a link, a hard link, standard input or
// through a folder: read twice as asked, with a warning for each.
TEST(CliInputsKept, AFileNamedTwiceIsWarnedOf) {
  Inputs in;
  const std::string cmd = "'" LEXORIN_CLI_PATH "' count " + in("a.txt") + " " + in("link.txt") + " " + in("hard.txt") +
                          " - " + in("d") + " " + in("d/b.txt") + " -o - < " + in("a.txt") + " 2> " + in("err") +
                          " > " + in("out");
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 0);
  const std::string a = (in.dir / "a.txt").string(), b = (in.dir / "d" / "b.txt").string();
  std::string strWarnings = "lexorin-cli: warning: " + (in.dir / "link.txt").string() + ": the same file as " + a +
                            "; it is read twice\n";
#if !LEXORIN_PORTABLE  // the standard library names no file's identity, so a hard link's two names stay two files
  strWarnings += "lexorin-cli: warning: " + (in.dir / "hard.txt").string() + ": the same file as " + a +
                 "; it is read twice\n";
  strWarnings += "lexorin-cli: warning: standard input: the same file as " + a + "; it is read twice\n";
#endif
  strWarnings += "lexorin-cli: warning: " + b + ": given twice; it is read twice\n";
  EXPECT_EQ(ReadFileBytes(in.dir / "err"), strWarnings);
  EXPECT_NE(ReadFileBytes(in.dir / "out").find(" files=6\n"), std::string::npos);
}

}  // namespace
}  // namespace lexorin::test
