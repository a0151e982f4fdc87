#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "export_file.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
  // Only the named files: no temporary file may be left behind.
  std::size_t FileCount() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})); }

  fs::path dir;
};

TEST_F(WriteExportFileTest, WritesMarkAndLittleEndianCodeUnits) {
  const fs::path out = dir / "out.csv";
  std::string error;
  ASSERT_TRUE(WriteExportFile(out, u"\u00D7\t語\n\U0001F600\r", &error)) << error;
  EXPECT_EQ(ReadBytes(out), std::string("\xFF\xFE\xD7\x00\x09\x00\x9E\x8A\x0A\x00\x3D\xD8\x00\xDE\x0D\x00", 16));
  fs::permissions(out, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(WriteExportFile(out, u"", &error)) << error;  // replaces the whole file
  EXPECT_EQ(ReadBytes(out), "\xFF\xFE");
  EXPECT_EQ(fs::status(out).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(FileCount(), 1u);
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
  std::string error;
  ASSERT_TRUE(WriteExportFile(out, text, ExportEncoding::kUtf8, &error)) << error;
  EXPECT_TRUE(ReadBytes(out) == expected);
  ASSERT_TRUE(WriteExportFile(out, text, ExportEncoding::kUtf8Bom, &error)) << error;
  EXPECT_TRUE(ReadBytes(out) == "\xEF\xBB\xBF" + expected);
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(WriteExportFileTest, LargeTextAndLinkTarget) {
  std::u16string text;
  for (int i = 0; i < 100000; ++i) text += static_cast<char16_t>(0x20 + i % 0xD000);
  const fs::path real = dir / "real.csv";
  std::ofstream(real) << "old";
  fs::create_symlink(real, dir / "link.csv");
  std::string error;
  ASSERT_TRUE(WriteExportFile(dir / "link.csv", text, &error)) << error;
  EXPECT_TRUE(fs::is_symlink(dir / "link.csv"));
  const std::string bytes = ReadBytes(real);
  ASSERT_EQ(bytes.size(), 2 + 2 * text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned u = static_cast<unsigned char>(bytes[2 + 2 * i]) | static_cast<unsigned char>(bytes[3 + 2 * i]) << 8;
    ASSERT_EQ(u, text[i]) << i;
  }
}

TEST_F(WriteExportFileTest, RefusedTargetsReportAndLoseNothing) {
  std::string error;
  fs::create_directory(dir / "folder");
  EXPECT_FALSE(WriteExportFile(dir / "folder", u"x", &error));
  EXPECT_NE(error.find("folder"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir / "folder"));
  error.clear();
  EXPECT_FALSE(WriteExportFile(dir / "missing" / "out.csv", u"x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(FileCount(), 1u);
}

// Runs in a child process: without root's privileges the folder's mode holds.
void WriteAsUnprivileged(const fs::path& target) {
  if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
  std::string error;
  const bool bOk = WriteExportFile(target, u"new text", &error);
  std::_Exit(!bOk && error.find("out.csv") != std::string::npos ? 0 : 1);
}

TEST_F(WriteExportFileTest, UnwritableFolderKeepsTheExistingFile) {
  const fs::path out = dir / "out.csv";
  std::ofstream(out) << "existing";
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  EXPECT_EXIT(WriteAsUnprivileged(out), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(out), "existing");
  EXPECT_EQ(FileCount(), 1u);
}

// A write that fails part-way (here: the file-size limit, as on a full disk).
void WriteWithSizeLimit(const fs::path& target) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{1000, 1000};
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) std::_Exit(3);
  std::string error;
  const bool bOk = WriteExportFile(target, std::u16string(200000, u'x'), &error);
  std::_Exit(!bOk && !error.empty() ? 0 : 1);
}

TEST_F(WriteExportFileTest, FailurePartWayKeepsTheExistingFile) {
  const fs::path out = dir / "out.csv";
  std::ofstream(out) << "existing";
  EXPECT_EXIT(WriteWithSizeLimit(out), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(out), "existing");
  EXPECT_EQ(FileCount(), 1u);
}

}  // namespace
}  // namespace lexorin
