// Reading a file's code units with the working copy filled alongside, on
// files of more blocks than one, against a copy made the plain way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "code_unit_reading.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

constexpr std::size_t kBlockUnits = kBlockBytes / 2;

// nUnits code units of CJK text with line breaks here and there, and a CR
// or LF right before, at and after every block boundary.
std::u16string TextWithBreaks(std::size_t nUnits) {
  std::u16string text(nUnits, u'\0');
  for (std::size_t i = 0; i < nUnits; ++i)
    text[i] = static_cast<char16_t>(i % 1009 == 0 ? u'\n' : i % 983 == 0 ? u'\r' : 0x4E00 + i % 5000);
  for (std::size_t b = kBlockUnits; b + 1 < nUnits; b += kBlockUnits) text[b - 1] = u'\r', text[b] = u'\n', text[b + 1] = u'\r';
  return text;
}

std::u16string PlainWorkCopy(std::u16string text) {
  std::replace(text.begin(), text.end(), u'\r', u' ');
  std::replace(text.begin(), text.end(), u'\n', u' ');
  return text;
}

// An open temporary file holding bytes, read from its start.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes) {
    char name[] = "/tmp/lexorin-read-XXXXXX";
    m_fd = ::mkstemp(name);
    ::unlink(name);
    if (m_fd >= 0 && ::write(m_fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) m_fd = -1;
    if (m_fd >= 0) ::lseek(m_fd, 0, SEEK_SET);
  }
  ~TempFile() {
    if (m_fd >= 0) ::close(m_fd);
  }
  int fd() const { return m_fd; }

 private:
  int m_fd = -1;
};

// The file's size as expected, or off either way: a file that grew since
// its size was taken (the filler stops where the storage moves) or shrank.
TEST(ReadCodeUnits, SourceAndWorkingCopyWhateverTheSizeSaid) {
  struct Case {
    const char* name;
    std::size_t nUnits;
    std::size_t nExpected;
    bool bOddByte;
  } cases[] = {
      {"below the size for a second thread", kFillAlongBytes / 2 - 5, kFillAlongBytes - 10, false},
      {"exact, several blocks", 3 * kBlockUnits + 123, 2 * (3 * kBlockUnits + 123), false},
      {"exact, whole blocks, odd final byte", 2 * kBlockUnits, 2 * 2 * kBlockUnits + 1, true},
      {"grew: three times what was expected", 3 * kBlockUnits + 7, kFillAlongBytes, false},
      {"grew: one unit more", kBlockUnits + 1000, 2 * (kBlockUnits + 999), false},
      {"shrank: under a third of what was expected", kBlockUnits + 77, 6 * kBlockBytes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::u16string text = TextWithBreaks(c.nUnits);
    const TempFile file(test::Utf16LeBytes(text) + (c.bOddByte ? "!" : ""));
    ASSERT_GE(file.fd(), 0);
    std::u16string source = u"old", work = u"old";
    ASSERT_TRUE(ReadCodeUnits(file.fd(), c.nExpected, source, work));
    EXPECT_TRUE(source == text);  // not EXPECT_EQ: a mismatch would print megabytes
    EXPECT_TRUE(work == PlainWorkCopy(text));
  }
}

// A read that fails part-way (here at once: a directory) is reported, with
// the filler already started for a large expected size.
TEST(ReadCodeUnits, ReadErrorIsReported) {
  const int fd = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  std::u16string source, work;
  EXPECT_FALSE(ReadCodeUnits(fd, 4 * kBlockBytes, source, work));
  ::close(fd);
}

}  // namespace
}  // namespace lexorin
