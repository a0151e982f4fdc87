// Inputs past the size limit, from memory, files, FIFOs and devices, and
// files that change while they are read.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/messages.h"
#include "platform/file_reading.h"
#include "analysis/term_engine.h"
#include "text/text_decoding.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

TextReadOptions WithLimit(std::uint64_t nMaxUnits) {
  TextReadOptions options;
  options.nMaxUnits = nMaxUnits;
  return options;
}

std::string Repeated(std::string_view bytes, int nTimes) {
  std::string out;
  for (int i = 0; i < nTimes; ++i) out += bytes;
  return out;
}

TEST(InputLimits, BytesInMemory) {
  const std::string kMark = "\xFF\xFE";
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t nBlock;  // 0: the reader's own
    TextReadReport::Status nStatus;
    std::uint64_t nFound;
    bool bBytes;
  } cases[] = {
      {"at the limit", std::string(10, 'a'), 0, TextReadReport::kOk, 0, false},
      {"one over, read whole", std::string(11, 'a'), 0, TextReadReport::kTooLarge, 11, false},
      {"over, stopped after the block that passed the limit", std::string(40, 'a'), 17, TextReadReport::kTooLarge,
       0, false},
      {"UTF-16LE with the mark: counted before it is read", kMark + test::Utf16LeBytes(std::u16string(11, u'語')), 0,
       TextReadReport::kTooLarge, 11, false},
      {"UTF-16LE with the mark at the limit", kMark + test::Utf16LeBytes(std::u16string(10, u'語')), 0,
       TextReadReport::kOk, 0, false},
      {"Shift_JIS, told after UTF-8 failed", Repeated("\x8c\xea", 12), 0, TextReadReport::kTooLarge, 12, false},
      {"more bytes than four a unit", std::string(45, 'a'), 0, TextReadReport::kTooLarge, 45, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextReadReport report;
    const std::u16string text = DecodeText(c.bytes, WithLimit(10), &report, c.nBlock);
    EXPECT_EQ(report.nStatus, c.nStatus);
    if (c.nStatus != TextReadReport::kTooLarge) continue;
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(report.nLimit, c.bBytes ? MaxInputBytes(10) : 10u);
    EXPECT_EQ(report.bBytes, c.bBytes);
    EXPECT_EQ(report.nFound, c.nFound);
  }
}

class InputLimitFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lexorin-limits-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file of nSize bytes that begin with head and hold nothing else: sparse,
  // so that it takes no room on the disk.
  fs::path Sparse(const std::string& name, const std::string& head, std::uint64_t nSize) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << head;
    fs::resize_file(p, nSize);
    return p;
  }

  fs::path dir;
};

// Refused by its size, before anything is read or any room taken: a file far
// past every limit would otherwise ask for tens of gigabytes.
TEST_F(InputLimitFileTest, HugeFilesAreRefusedByTheirSize) {
  const fs::path huge = Sparse("huge.txt", "", std::uint64_t{64} << 30);
  CTermEngine engine;
  TextReadReport report;
  EXPECT_EQ(engine.LoadFile(huge, TextReadOptions(), &report), CTermEngine::LOAD_TOO_LARGE);
  EXPECT_EQ(TooLargeMessage("huge.txt", report), "huge.txt: too large: 68719476736 bytes; the limit is 1073741828 bytes");
  EXPECT_TRUE(engine.m_strSource.empty());

  // UTF-16LE with the mark: one code unit past the limit, told by its size.
  const fs::path marked = Sparse("marked.txt", "\xFF\xFE", 2 + 2 * (kMaxTextUnits + 1));
  EXPECT_EQ(engine.LoadFile(marked, TextReadOptions(), &report), CTermEngine::LOAD_TOO_LARGE);
  EXPECT_EQ(TooLargeMessage("marked.txt", report), "marked.txt: too large: 268435457 code units; the limit is 268435456");
}

// Writes bytes to the FIFO until its reader goes, with SIGPIPE held back in
// this thread so that the reader's going ends the loop instead of the test.
void FeedForever(const fs::path& fifo, std::string_view bytes) {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
  const int fd = ::open(fifo.c_str(), O_WRONLY);
  if (fd < 0) return;
  std::string block;
  while (block.size() < 4096) block += bytes;
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  ::close(fd);
}

// A device and a FIFO that never end: reading stops right after the limit.
TEST_F(InputLimitFileTest, EndlessSourcesStopRightAfterTheLimit) {
  TextReadReport report;
  EXPECT_TRUE(ReadTextFile("/dev/zero", WithLimit(1000), &report).empty());
  EXPECT_EQ(report.nStatus, TextReadReport::kTooLarge);
  EXPECT_EQ(TooLargeMessage("/dev/zero", report), "/dev/zero: too large: more than 1000 code units; the limit is 1000");

  struct Feed {
    const char* bytes;
    TextEncoding nEncoding;
    TextReadReport::Status nStatus;
    const char* message;  // for kTooLarge
  } feeds[] = {
      {"a", TextEncoding::kAuto, TextReadReport::kTooLarge, "fifo: too large: more than 1000 code units; the limit is 1000"},
      // Escapes that switch to ASCII again and again give no text at all:
      // the limit on bytes stops them.
      {"\x1b(B", TextEncoding::kIso2022Jp, TextReadReport::kTooLarge,
       "fifo: too large: more than 4004 bytes; the limit is 4004 bytes"},
      // Bytes no encoding reads are refused at once, the source still going.
      {"\xFF", TextEncoding::kAuto, TextReadReport::kUndecodable, ""},
  };
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const Feed& feed : feeds) {
    SCOPED_TRACE(feed.bytes);
    std::thread writer(FeedForever, fifo, feed.bytes);
    TextReadOptions options = WithLimit(1000);
    options.nEncoding = feed.nEncoding;
    EXPECT_TRUE(ReadTextFile(fifo, options, &report).empty());
    writer.join();
    EXPECT_EQ(report.nStatus, feed.nStatus);
    if (feed.nStatus == TextReadReport::kTooLarge) {
      EXPECT_EQ(TooLargeMessage("fifo", report), feed.message);
    }
  }
}

TEST_F(InputLimitFileTest, ChangedSinceOpen) {
  const fs::path file = dir / "in.txt";
  std::ofstream(file) << "0123456789";
  struct Change {
    const char* name;
    void (*apply)(const fs::path&);
    bool bChanged;
  } changes[] = {
      {"none", [](const fs::path&) {}, false},
      {"grown", [](const fs::path& p) { std::ofstream(p, std::ios::app) << "more"; }, true},
      {"cut", [](const fs::path& p) { fs::resize_file(p, 4); }, true},
      {"rewritten, same size", [](const fs::path& p) {
         std::ofstream(p, std::ios::in | std::ios::out) << "X";
         const timespec later[2] = {{0, UTIME_OMIT}, {2'000'000'000, 0}};
         ::utimensat(AT_FDCWD, p.c_str(), later, 0);
       },
       true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    std::ofstream(file, std::ios::trunc) << "0123456789";
    platform::InputFile in;
    int nErrno = 0;
    ASSERT_TRUE(in.Open(file, &nErrno));
    change.apply(file);
    std::uint64_t nNow = 0;
    EXPECT_EQ(in.ChangedSinceOpen(&nNow), change.bChanged);
    EXPECT_EQ(nNow, fs::file_size(file));
  }
}

// A file that grows while it is read is refused as changed, not analysed in
// part.
TEST_F(InputLimitFileTest, FileGrowingWhileReadIsRefused) {
  const fs::path file = dir / "log.txt";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 400'000; ++i) out << "テスト、";
  }
  std::atomic<bool> bStop{false};
  std::thread appender([&] {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    while (!bStop) out << "追記" << std::flush;
  });
  CTermEngine engine;
  TextReadReport report;
  const CTermEngine::LoadStatus nStatus = engine.LoadFile(file, TextReadOptions(), &report);
  bStop = true;
  appender.join();
  EXPECT_EQ(nStatus, CTermEngine::LOAD_CHANGED);
  EXPECT_LT(report.nSizeBefore, report.nSizeAfter);
  EXPECT_TRUE(engine.m_strSource.empty());
  EXPECT_EQ(ChangedMessage("log.txt", report), "log.txt: changed while it was read (" +
                                                   std::to_string(report.nSizeBefore) + " bytes when opened, " +
                                                   std::to_string(report.nSizeAfter) + " after); nothing was analysed");
}

}  // namespace
}  // namespace lexorin
