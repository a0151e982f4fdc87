// export -o OUT with the targets a shell's > takes: standard output, a FIFO,
// device nodes, the input itself, and a file replaced while the tool is
// stopped by a signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli_runner.h"
#include "text/utf8_text.h"
#include "../utf16le_bytes.h"

extern char** environ;

namespace lexorin::test {
namespace {

namespace fs = std::filesystem;

const std::string kText = "テスト、テスト";
const std::string kExport = "\xFF\xFE" + Utf16LeBytes(u"テスト\t" + std::u16string(30, u' ') + u"テスト、テスト\n");

std::string Quoted(const fs::path& p) {
  std::string strQuoted = p.string();
  strQuoted.insert(strQuoted.begin(), '\'');
  return strQuoted += '\'';
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CliExportTarget, DashIsStandardOutput) {
  CliResult r = RunCli("export -o - -", &kText);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kExport);
  r = RunCli("export --output-encoding=utf-8 --output=- -", &kText);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "テスト\t" + std::string(30, ' ') + "テスト、テスト\n");
}

// The input, under its own name, a link, a second hard link or as standard
// input, is refused before it is read, and stays as it was.
TEST(CliExportTarget, TheInputIsNeverTheTarget) {
  TempDir dir;
  WriteFileBytes(dir / "in.txt", kText);
  fs::create_symlink("in.txt", dir / "link.txt");
  fs::create_hard_link(dir / "in.txt", dir / "hard.txt");
  for (const char* target : {"in.txt", "link.txt", "hard.txt"}) {
    const CliResult r = RunCli("export -o " + Quoted(dir / target) + " " + Quoted(dir / "in.txt"));
    EXPECT_EQ(r.status, 1) << target;
    EXPECT_EQ(r.err, "lexorin-cli: can't write file. " + (dir / target).string() +
                         ": is the input file, which stays as it was; write the export to another file\n");
  }
#if !LEXORIN_PORTABLE  // the standard library cannot tell which file standard input reads
  const std::string cmd = "'" LEXORIN_CLI_PATH "' export -o " + Quoted(dir / "in.txt") + " - < " +
                          Quoted(dir / "in.txt") + " 2>/dev/null";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 1);
#endif
  EXPECT_EQ(ReadFileBytes(dir / "in.txt"), kText);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"hard.txt", "in.txt", "link.txt"}));
}

// A FIFO and device nodes made by the test are written in place and stay
// what they are; a device's refusal is reported.
TEST(CliExportTarget, FifosAndDevicesAreWrittenInPlace) {
  TempDir dir;
  WriteFileBytes(dir / "in.txt", kText);
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string fromFifo;
  std::thread reader([&] { fromFifo = ReadFileBytes(fifo); });
  CliResult r = RunCli("export -o " + Quoted(fifo) + " " + Quoted(dir / "in.txt"));
  reader.join();
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(fromFifo, kExport);
  EXPECT_TRUE(fs::is_fifo(fifo));

  const fs::path null = dir / "null", full = dir / "full";
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make device nodes here (" << std::strerror(errno) << "); needs root";
  r = RunCli("export -o " + Quoted(null) + " " + Quoted(dir / "in.txt"));
  EXPECT_EQ(r.status, 0) << r.err;
  r = RunCli("export -o " + Quoted(full) + " " + Quoted(dir / "in.txt"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "lexorin-cli: can't write file. " + full.string() + ": cannot write: " + std::strerror(ENOSPC) + "\n");
  EXPECT_TRUE(fs::is_character_file(null) && fs::is_character_file(full));
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"fifo", "full", "in.txt", "null"}));
}

// A text of many distinct katakana words, whose export with --all runs to
// about twenty megabytes.
std::string ManyTerms() {
  std::u16string text;
  for (int i = 0; i < 150'000; ++i) {
    for (int n = i, k = 0; k < 4; ++k, n /= 80) text += static_cast<char16_t>(u'ァ' + n % 80);
    text += u'、';
  }
  return ToUtf8(text);
}

// Ctrl+C in the middle of writing a long export: the tool ends by the
// signal, its new file is gone and the old export is whole.
TEST(CliExportTarget, InterruptedExportLeavesTheOldFileWhole) {
  TempDir dir;
  WriteFileBytes(dir / "in.txt", ManyTerms());
  WriteFileBytes(dir / "out.csv", "the old export");
  const int nWatch = ::inotify_init1(IN_CLOEXEC);
  ASSERT_GE(nWatch, 0);
  ASSERT_GE(::inotify_add_watch(nWatch, dir.path().c_str(), IN_CREATE), 0);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  posix_spawnattr_setsigdefault(&attr, &defaults);  // whatever the test was started with
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string strErr = (dir / "err").string();
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, strErr.c_str(), O_WRONLY | O_CREAT, 0600);
  const std::string strOut = (dir / "out.csv").string(), strIn = (dir / "in.txt").string();
  const char* argv[] = {LEXORIN_CLI_PATH, "export", "--all", "--any-length", "-o", strOut.c_str(), strIn.c_str(), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, LEXORIN_CLI_PATH, &actions, &attr, const_cast<char**>(argv), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);

  // The moment the new file appears beside the old, the tool is stopped.
  bool bStopped = false;
  int nStatus = 0;
  while (!bStopped) {
    pollfd watch{nWatch, POLLIN, 0};
    if (::poll(&watch, 1, 100) == 1) {
      alignas(inotify_event) char buffer[4096];
      const ssize_t nRead = ::read(nWatch, buffer, sizeof buffer);
      for (ssize_t nAt = 0; nAt < nRead;) {
        const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + nAt);
        if (pEvent->len > 0 && std::string_view(pEvent->name).starts_with(".out.csv.")) {
          ::kill(child, SIGINT);
          bStopped = true;
        }
        nAt += static_cast<ssize_t>(sizeof(inotify_event) + pEvent->len);
      }
    } else if (::waitpid(child, &nStatus, WNOHANG) == child) {
      FAIL() << "the tool ended before it wrote: " << ReadFileBytes(dir / "err");
    }
  }
  ::close(nWatch);
  ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
  EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGINT) << "status " << nStatus;
  EXPECT_EQ(ReadFileBytes(dir / "out.csv"), "the old export");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"err", "in.txt", "out.csv"}));
}

// Past the file-size limit (ulimit -f, prlimit --fsize): SIGXFSZ would end
// the tool with its new file left; it is the write error it stands for.
TEST(CliExportTarget, FileSizeLimitIsAWriteError) {
  TempDir dir;
  WriteFileBytes(dir / "in.txt", ManyTerms().substr(0, 30000));
  WriteFileBytes(dir / "out.csv", "the old export");
  const std::string cmd = "ulimit -f 1 && exec '" LEXORIN_CLI_PATH "' export --all --any-length -o " +
                          Quoted(dir / "out.csv") + " " + Quoted(dir / "in.txt") + " 2> " + Quoted(dir / "err");
  const int nStatus = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 1) << nStatus;
  EXPECT_EQ(ReadFileBytes(dir / "err"), "lexorin-cli: can't write file. " + (dir / "out.csv").string() +
                                            ": cannot write: " + std::strerror(EFBIG) + "; nothing was replaced\n");
  EXPECT_EQ(ReadFileBytes(dir / "out.csv"), "the old export");
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"err", "in.txt", "out.csv"}));
}

}  // namespace
}  // namespace lexorin::test
