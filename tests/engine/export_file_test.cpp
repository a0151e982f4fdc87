// Writing export files: the bytes of each form, what each kind of target
// gets (a file replaced whole, a device or a FIFO written in place, links
// kept), whose the new file is, and that nothing is lost on a failure or a
// signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/export_file.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;
using platform::FileIdentity;
using platform::OutputFile;
using platform::WriteFailure;

constexpr uid_t kNobody = 65534;  // another user, for the tests that run as root

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string Utf16LeWithMark(std::u16string_view text) { return "\xFF\xFE" + test::Utf16LeBytes(text); }

mode_t CurrentUmask() {
  const mode_t nMask = ::umask(0);
  ::umask(nMask);
  return nMask;
}

struct stat LinkInfo(const fs::path& p) {
  struct stat info {};
  EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
  return info;
}

class WriteExportFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lexorin-export-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  // The names in the folder: no temporary file may be left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
};

TEST_F(WriteExportFileTest, WritesMarkAndLittleEndianCodeUnits) {
  const fs::path out = dir / "out.csv";
  WriteResult r = WriteExportFile(out, u"\u00D7\t語\n\U0001F600\r");
  ASSERT_TRUE(r) << r.strError;
  EXPECT_EQ(ReadBytes(out), std::string("\xFF\xFE\xD7\x00\x09\x00\x9E\x8A\x0A\x00\x3D\xD8\x00\xDE\x0D\x00", 16));
  r = WriteExportFile(out, u"");  // replaces the whole file
  ASSERT_TRUE(r) << r.strError;
  EXPECT_EQ(ReadBytes(out), "\xFF\xFE");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

// UTF-8, with or without its mark: a surrogate pair is one character wherever
// it falls, a lone surrogate becomes U+FFFD.
TEST_F(WriteExportFileTest, Utf8Forms) {
  std::u16string text;
  std::string expected;
  for (int i = 0; i < 40'000; ++i) {
    text += i % 7 == 0 ? u"\U0001F600" : i % 5 == 0 ? u"語" : u"a";
    expected += i % 7 == 0 ? "\xF0\x9F\x98\x80" : i % 5 == 0 ? "\xE8\xAA\x9E" : "a";
  }
  text += u"\xD800\n";
  expected += "\xEF\xBF\xBD\n";
  const fs::path out = dir / "out.csv";
  WriteResult r = WriteExportFile(out, text, ExportEncoding::kUtf8);
  ASSERT_TRUE(r) << r.strError;
  EXPECT_TRUE(ReadBytes(out) == expected);
  r = WriteExportFile(out, text, ExportEncoding::kUtf8Bom);
  ASSERT_TRUE(r) << r.strError;
  EXPECT_TRUE(ReadBytes(out) == "\xEF\xBB\xBF" + expected);
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

TEST_F(WriteExportFileTest, LargeTextThroughALink) {
  std::u16string text;
  for (int i = 0; i < 100000; ++i) text += static_cast<char16_t>(0x20 + i % 0xD000);
  const fs::path real = dir / "real.csv";
  WriteBytes(real, "old");
  fs::create_symlink("real.csv", dir / "link.csv");
  const WriteResult r = WriteExportFile(dir / "link.csv", text);
  ASSERT_TRUE(r) << r.strError;
  EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
  EXPECT_TRUE(ReadBytes(real) == Utf16LeWithMark(text));
}

// Each kind of target, set up by the test, written with "new" and then
// looked at. Regular files are replaced (a new inode); everything else keeps
// its inode and kind.
TEST_F(WriteExportFileTest, EachKindOfTargetIsWrittenAsItShouldBe) {
  const std::string kNew = Utf16LeWithMark(u"new");
  const mode_t nUmask = CurrentUmask();
  struct Target {
    const char* name;
    std::function<bool()> setUp;  // false: skipped (the reason printed)
    std::function<void()> check;
  };
  std::thread reader;
  std::string fromFifo;
  ino_t nOldInode = 0;
  const fs::path out = dir / "out";
  const Target targets[] = {
      {"nothing yet", [] { return true; },
       [&] {
         EXPECT_EQ(ReadBytes(out), kNew);
         EXPECT_EQ(LinkInfo(out).st_mode & 07777, 0666 & ~nUmask);  // as a shell's > makes it
       }},
      {"a regular file, mode 0640",
       [&] {
         WriteBytes(out, "old");
         fs::permissions(out, fs::perms(0640));
         nOldInode = LinkInfo(out).st_ino;
         return true;
       },
       [&] {
         EXPECT_EQ(ReadBytes(out), kNew);
         EXPECT_EQ(LinkInfo(out).st_mode & 07777, 0640u);
         EXPECT_NE(LinkInfo(out).st_ino, nOldInode) << "replaced, not overwritten";
       }},
      {"a link to a file in another folder",
       [&] {
         fs::create_directory(dir / "sub");
         WriteBytes(dir / "sub" / "real", "old");
         fs::create_symlink("sub/real", out);
         return true;
       },
       [&] {
         EXPECT_TRUE(fs::is_symlink(out));
         EXPECT_EQ(ReadBytes(dir / "sub" / "real"), kNew);
         EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), {}), 1) << "nothing left beside it";
       }},
      {"a dangling link, followed as a shell's > follows it",
       [&] {
         fs::create_symlink("named-by-link", out);
         return true;
       },
       [&] {
         EXPECT_TRUE(fs::is_symlink(out));
         EXPECT_EQ(ReadBytes(dir / "named-by-link"), kNew);
       }},
      {"a file with a second hard link",
       [&] {
         WriteBytes(out, "old");
         fs::create_hard_link(out, dir / "other-name");
         return true;
       },
       [&] {
         // Replaced like any file: the name written takes the export, the
         // other name keeps the old text.
         EXPECT_EQ(ReadBytes(out), kNew);
         EXPECT_EQ(ReadBytes(dir / "other-name"), "old");
         EXPECT_EQ(LinkInfo(out).st_nlink, 1u);
         EXPECT_EQ(LinkInfo(dir / "other-name").st_nlink, 1u);
       }},
      {"a FIFO with a reader",
       [&] {
         if (::mkfifo(out.c_str(), 0600) != 0) return false;
         reader = std::thread([&] { fromFifo = ReadBytes(out); });
         return true;
       },
       [&] {
         reader.join();
         EXPECT_EQ(fromFifo, kNew);
         EXPECT_TRUE(S_ISFIFO(LinkInfo(out).st_mode));
       }},
      {"a character device (the null device)",
       [&] { return ::mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
       [&] {
         const struct stat info = LinkInfo(out);
         EXPECT_TRUE(S_ISCHR(info.st_mode));
         EXPECT_EQ(info.st_rdev, makedev(1, 3));
       }},
  };
  for (const Target& target : targets) {
    SCOPED_TRACE(target.name);
    fs::remove_all(dir);
    fs::create_directory(dir);
    if (!target.setUp()) {
      std::printf("[  SKIPPED ] %s: cannot be made here (%s)\n", target.name, std::strerror(errno));
      continue;
    }
    const WriteResult r = WriteExportFile(out, u"new");
    EXPECT_TRUE(r) << r.strError;
    target.check();
    for (const std::string& name : Names()) EXPECT_NE(name[0], '.') << "left behind: " << name;
  }
}

// A device that refuses the bytes: the failure is reported and the device
// stays what it was.
TEST_F(WriteExportFileTest, WriteErrorOfADeviceIsReported) {
  const fs::path full = dir / "full";
  if (::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "cannot make a device node here (" << std::strerror(errno) << "); needs root";
  const WriteResult r = WriteExportFile(full, u"text");
  EXPECT_EQ(r.nStatus, WriteResult::kFailed);
  EXPECT_NE(r.strError.find(std::strerror(ENOSPC)), std::string::npos) << r.strError;
  EXPECT_TRUE(S_ISCHR(LinkInfo(full).st_mode));
}

// Runs fn as another user, in no group but its own, in a child process,
// which exits 0 when fn returns true. Without root's privileges, permissions
// hold for the test itself.
void AsUnprivileged(const std::function<bool()>& fn) {
  if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
    std::_Exit(3);
  std::_Exit(fn() ? 0 : 1);
}

// What a shell's > refuses is refused with the system's reason, and the
// target stays as it was.
TEST_F(WriteExportFileTest, TargetsTheUserMayNotWriteAreRefused) {
  const fs::path readOnly = dir / "read-only.csv";
  WriteBytes(readOnly, "kept");
  fs::permissions(readOnly, fs::perms(0444));
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(readOnly.c_str(), kNobody, kNobody), 0);
    fs::permissions(dir, fs::perms(0777));
  }
  EXPECT_EXIT(AsUnprivileged([&] {
                const WriteResult r = WriteExportFile(readOnly, u"new");
                return r.nStatus == WriteResult::kFailed && r.strError == readOnly.string() + ": Permission denied";
              }),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(readOnly), "kept");
  EXPECT_EQ(Names(), std::vector<std::string>{"read-only.csv"});

  fs::create_directory(dir / "folder");
  WriteResult r = WriteExportFile(dir / "folder", u"x");
  EXPECT_EQ(r.strError, (dir / "folder").string() + ": " + std::strerror(EISDIR));
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  r = WriteExportFile(dir / "missing" / "out.csv", u"x");
  EXPECT_EQ(r.strError, (dir / "missing" / "out.csv").string() + ": " + std::strerror(ENOENT));
}

TEST_F(WriteExportFileTest, UnwritableFolderKeepsTheExistingFile) {
  const fs::path out = dir / "out.csv";
  WriteBytes(out, "existing");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(out.c_str(), kNobody, kNobody), 0);  // the other user's own file
  }
  fs::permissions(dir, fs::perms(0555));
  EXPECT_EXIT(AsUnprivileged([&] {
                const WriteResult r = WriteExportFile(out, u"new text");
                return !r && r.strError.find("cannot create a file in " + dir.string()) != std::string::npos;
              }),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(out), "existing");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

// A write that fails part-way (here: the file-size limit, as on a full disk).
// The handlers a program installs make SIGXFSZ, whose default would end the
// process with the new file left, the write error it is.
void WriteWithSizeLimit(const fs::path& target) {
  std::signal(SIGXFSZ, SIG_DFL);
  platform::RemoveUnfinishedOutputsOnSignals();
  const rlimit limit{1000, 1000};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
  const WriteResult r = WriteExportFile(target, std::u16string(200000, u'x'));
  std::_Exit(r.strError.find("cannot write: File too large; nothing was replaced") != std::string::npos ? 0 : 1);
}

TEST_F(WriteExportFileTest, FailurePartWayKeepsTheExistingFile) {
  const fs::path out = dir / "out.csv";
  WriteBytes(out, "existing");
  EXPECT_EXIT(WriteWithSizeLimit(out), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(out), "existing");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

// A file the text was read from (here the second of two) is never the
// target, under any of its names; it is refused before anything is made.
TEST_F(WriteExportFileTest, TheInputFileIsRefusedUnderEveryName) {
  const fs::path input = dir / "in.txt";
  WriteBytes(input, "the input");
  WriteBytes(dir / "other.txt", "another input");
  fs::create_symlink("in.txt", dir / "link.txt");
  fs::create_hard_link(input, dir / "hard.txt");
  const std::optional<FileIdentity> source = FileIdentity::Of(input);
  const std::optional<FileIdentity> other = FileIdentity::Of(dir / "other.txt");
  ASSERT_TRUE(source && other);
  const std::vector<FileIdentity> sources{*other, *source};
  for (const char* name : {"in.txt", "link.txt", "hard.txt"}) {
    EXPECT_TRUE(NamesOneOf(dir / name, sources)) << name;
    const WriteResult r = WriteExportFile(dir / name, u"export", ExportEncoding::kUtf16Le, sources);
    EXPECT_EQ(r.nStatus, WriteResult::kOntoSource) << name;
    EXPECT_EQ(r.strError, (dir / name).string() + ": is the input file, which stays as it was; write the export to "
                                                  "another file");
  }
  EXPECT_EQ(ReadBytes(input), "the input");
  EXPECT_EQ(Names(), (std::vector<std::string>{"hard.txt", "in.txt", "link.txt", "other.txt"}));
  EXPECT_FALSE(NamesOneOf(dir / "out.csv", sources));
  EXPECT_TRUE(WriteExportFile(dir / "out.csv", u"export", ExportEncoding::kUtf16Le, sources));
  EXPECT_FALSE(FileIdentity::Of(dir / "missing"));
  EXPECT_FALSE(FileIdentity::Of(dir));  // only regular files have one
}

#if !LEXORIN_PORTABLE

// The new file of a replacement, found beside the target.
fs::path NewFileBeside(const fs::path& target) {
  const std::string strName = target.filename().string();
  for (const fs::directory_entry& e : fs::directory_iterator(target.parent_path())) {
    const std::string strEntry = e.path().filename().string();
    if (strEntry.size() > strName.size() + 1 && strEntry[0] == '.' && strEntry.compare(1, strName.size(), strName) == 0)
      return e.path();
  }
  return {};
}

// Before a byte is written, the new file has the old one's owner, group and
// mode, never more open than those; a replacement given up removes it.
TEST_F(WriteExportFileTest, NewFileHasTheOldOnesOwnerAndModeFromTheStart) {
  const fs::path out = dir / "out.csv";
  WriteBytes(out, "secret");
  fs::permissions(out, fs::perms(0600));
  const bool bRoot = ::geteuid() == 0;
  if (bRoot) {
    ASSERT_EQ(::chown(out.c_str(), kNobody, kNobody), 0);
  }
  const mode_t nOldUmask = ::umask(077);  // the mode is the old file's, whatever the umask
  {
    OutputFile file;
    WriteFailure failure;
    ASSERT_TRUE(file.Open(out, {}, &failure)) << failure.nErrno;
    const fs::path temp = NewFileBeside(out);
    ASSERT_FALSE(temp.empty());
    const struct stat info = LinkInfo(temp);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_uid, bRoot ? kNobody : ::geteuid());
    EXPECT_EQ(info.st_size, 0);
    ASSERT_TRUE(file.Write("partial", 7, &failure));
  }
  ::umask(nOldUmask);
  EXPECT_EQ(ReadBytes(out), "secret");
  EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
}

// Root replacing another user's file keeps its owner, group and mode (the
// set-user-ID bit included, with its owner); a user who may replace a file
// but not give it its owner gets it without set-user-ID and set-group-ID.
TEST_F(WriteExportFileTest, AnotherUsersFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make files of another user";
  struct Case {
    uid_t nOwner;
    gid_t nGroup;
    mode_t nMode;
  } cases[] = {{kNobody, kNobody, 0600}, {kNobody, kNobody, 0640}, {kNobody, 0, 04755}, {kNobody, kNobody, 06750}};
  const fs::path out = dir / "theirs.csv";
  for (const Case& c : cases) {
    WriteBytes(out, "theirs");
    ASSERT_EQ(::chown(out.c_str(), c.nOwner, c.nGroup), 0);
    ASSERT_EQ(::chmod(out.c_str(), c.nMode), 0);
    const WriteResult r = WriteExportFile(out, u"new");
    ASSERT_TRUE(r) << r.strError;
    const struct stat info = LinkInfo(out);
    EXPECT_EQ(info.st_uid, c.nOwner);
    EXPECT_EQ(info.st_gid, c.nGroup);
    EXPECT_EQ(info.st_mode & 07777, c.nMode) << std::oct << c.nMode;
    EXPECT_EQ(ReadBytes(out), Utf16LeWithMark(u"new"));
  }
  // Root's set-user-ID file, writable by all, in a folder all may write: the
  // other user's export is theirs, and runs as nobody else.
  fs::permissions(dir, fs::perms(0777));
  WriteBytes(out, "root's");
  ASSERT_EQ(::chown(out.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(out.c_str(), 06777), 0);
  EXPECT_EXIT(AsUnprivileged([&] { return static_cast<bool>(WriteExportFile(out, u"new")); }),
              ::testing::ExitedWithCode(0), "");
  const struct stat info = LinkInfo(out);
  EXPECT_EQ(info.st_uid, kNobody);
  EXPECT_EQ(info.st_mode & 07777, 0777u);
}

// A user replacing their own file of a group they are not in (one root gave
// it) still replaces it. The new file has the user's group, which gets what
// others had, never the old group's rights (nor its set-group-ID bit).
TEST_F(WriteExportFileTest, OwnFileOfAnotherGroupGivesTheNewGroupNoMoreThanOthers) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file a group its owner is not in";
  fs::permissions(dir, fs::perms(0777));
  const fs::path out = dir / "mine.csv";
  const struct {
    mode_t nOld, nNew;
  } cases[] = {{0640, 0600}, {0660, 0600}, {0664, 0644}, {0604, 0644}, {02775, 0755}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::oct << c.nOld);
    WriteBytes(out, "mine");
    ASSERT_EQ(::chown(out.c_str(), kNobody, 0), 0);
    ASSERT_EQ(::chmod(out.c_str(), c.nOld), 0);
    EXPECT_EXIT(AsUnprivileged([&] { return static_cast<bool>(WriteExportFile(out, u"new")); }),
                ::testing::ExitedWithCode(0), "");
    const struct stat info = LinkInfo(out);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, c.nNew);
    EXPECT_EQ(ReadBytes(out), Utf16LeWithMark(u"new"));
  }
}

// Another program puts something else at the target (or, for a new one,
// anything at all) while the export is written: that is left alone.
TEST_F(WriteExportFileTest, TargetChangedMeanwhileIsLeftAlone) {
  for (const bool bExisting : {true, false}) {
    SCOPED_TRACE(bExisting ? "replacing a file" : "making a new one");
    const fs::path out = dir / "out.csv";
    fs::remove(out);
    if (bExisting) WriteBytes(out, "old");
    OutputFile file;
    WriteFailure failure;
    ASSERT_TRUE(file.Open(out, {}, &failure));
    ASSERT_TRUE(file.Write("new", 3, &failure));
    WriteBytes(dir / "theirs", "another program's");
    fs::rename(dir / "theirs", out);
    EXPECT_FALSE(file.Commit(&failure));
    EXPECT_EQ(failure.nStep, WriteFailure::kChanged);
    EXPECT_EQ(ReadBytes(out), "another program's");
    EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
  }
}

// Another user's link in a sticky folder all may write to (a shared /tmp)
// must not lead root's export onto any file it names: with the system's
// protection on, the system refuses to follow it, and nothing is written.
TEST_F(WriteExportFileTest, TheSystemsLinkProtectionHolds) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to make another user's link";
  std::ifstream setting("/proc/sys/fs/protected_symlinks");
  int nProtected = 0;
  if (!(setting >> nProtected) || nProtected == 0) GTEST_SKIP() << "fs.protected_symlinks is off on this system";
  fs::create_directory(dir / "shared");
  fs::permissions(dir / "shared", fs::perms(01777));
  WriteBytes(dir / "precious", "root's");
  fs::create_symlink(dir / "precious", dir / "shared" / "out.csv");
  ASSERT_EQ(::lchown((dir / "shared" / "out.csv").c_str(), kNobody, kNobody), 0);
  const WriteResult r = WriteExportFile(dir / "shared" / "out.csv", u"new");
  EXPECT_EQ(r.strError, (dir / "shared" / "out.csv").string() + ": " + std::strerror(EACCES));
  EXPECT_EQ(ReadBytes(dir / "precious"), "root's");
}

#endif  // !LEXORIN_PORTABLE

// Ctrl+C, SIGTERM, SIGHUP or SIGQUIT while an export is written: with the
// handlers a program installs, the new file goes and the old one stays
// whole, and the process ends by that signal.
TEST_F(WriteExportFileTest, SignalDuringAnExportRemovesTheNewFile) {
  const fs::path out = dir / "out.csv";
  for (const int nSignal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(nSignal));
    WriteBytes(out, "old export");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      const rlimit noCore{0, 0};  // SIGQUIT's default dumps core
      ::setrlimit(RLIMIT_CORE, &noCore);
      platform::RemoveUnfinishedOutputsOnSignals();
      OutputFile file;
      WriteFailure failure;
      const std::string block(1 << 20, 'x');
      if (!file.Open(out, {}, &failure) || !file.Write(block.data(), block.size(), &failure)) std::_Exit(3);
      if (::write(fds[1], "w", 1) != 1) std::_Exit(4);  // part of it written
      for (;;) ::pause();
    }
    ::close(fds[1]);
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1);
    ::close(fds[0]);
    EXPECT_EQ(Names().size(), 2u) << "the new file beside the old";
    ::kill(child, nSignal);
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == nSignal) << nStatus;
    EXPECT_EQ(ReadBytes(out), "old export");
    EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
  }
}

}  // namespace
}  // namespace lexorin
