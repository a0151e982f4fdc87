#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "huge_pages.h"

namespace lexorin {
namespace {

// The advice must never disturb a buffer, whatever its size or alignment.
TEST(HugePages, AdviceLeavesBuffersIntact) {
  AdviseHugePages(nullptr, 0);
  AdviseHugePages(nullptr, std::size_t{8} << 20);
  char small[100] = "unchanged";
  AdviseHugePages(small + 1, sizeof small - 1);
  EXPECT_STREQ(small, "unchanged");

  for (const std::size_t nCount : {std::size_t{0}, std::size_t{1}, std::size_t{5'000'001}}) {
    std::u16string text = u"kept";
    ReserveHugePages(text, nCount);
    EXPECT_EQ(text, u"kept");
    EXPECT_GE(text.capacity(), nCount);
    text.append(nCount, u'語');
    EXPECT_EQ(text, u"kept" + std::u16string(nCount, u'語'));

    std::vector<int> numbers{1, 2, 3};
    ReserveHugePages(numbers, nCount);
    numbers.resize(3 + nCount, 7);
    EXPECT_EQ(numbers[2], 3);
    EXPECT_EQ(numbers.back(), nCount ? 7 : 3);
  }
}

// Whether a mapping that the test picks carries the huge page advice ("hg").
template <class IsPicked>
bool MappingAdvisedHuge(IsPicked isPicked) {
  std::ifstream maps("/proc/self/smaps");
  bool bPicked = false;
  for (std::string line; std::getline(maps, line);) {
    const bool bMappingLine = line.find(':') == std::string::npos || line.find(':') > line.find(' ');
    if (bMappingLine && line.find('-') != std::string::npos) bPicked = isPicked(line);
    if (bPicked && line.starts_with("VmFlags:") && line.find(" hg") != std::string::npos) return true;
  }
  return false;
}

// Whether some part of the heap carries the advice.
bool HeapAdvisedHuge() {
  return MappingAdvisedHuge([](const std::string& line) { return line.ends_with("[heap]"); });
}

// Whether the mapping that holds p carries the advice.
bool AdvisedHugeAt(const void* p) {
  const auto n = reinterpret_cast<std::uintptr_t>(p);
  return MappingAdvisedHuge([n](const std::string& line) {
    const std::size_t nDash = line.find('-');
    const std::uintptr_t nStart = std::stoull(line.substr(0, nDash), nullptr, 16);
    const std::uintptr_t nEnd = std::stoull(line.substr(nDash + 1), nullptr, 16);
    return nStart <= n && n < nEnd;
  });
}

// Process-wide settings: ctest runs every test in a process of its own.
TEST(HugePages, HeapSetUpForHugePagesKeepsAllocating) {
  if (!UseHugePageHeap()) GTEST_SKIP() << "no glibc heap to set up here (other C library or a sanitizer)";
  EXPECT_TRUE(HeapAdvisedHuge());
  // Many small blocks and a big one, as an analysis allocates them.
  std::vector<std::u16string> texts;
  for (int i = 0; i < 200'000; ++i) texts.push_back(std::u16string(8 + i % 20, static_cast<char16_t>(u'あ' + i % 80)));
  std::vector<int> big(std::size_t{20} << 20, 3);
  for (int i = 0; i < 200'000; i += 997) EXPECT_EQ(texts[i], std::u16string(8 + i % 20, static_cast<char16_t>(u'あ' + i % 80)));
  EXPECT_EQ(big.back(), 3);
}

// A thread of its own allocates from an arena of its own, whose heap is set
// up once: texts allocated there come from advised memory, and a second call
// (the same heap) does nothing more.
TEST(HugePages, ThreadHeapsSetUpOnceAndKeepAllocating) {
  EXPECT_FALSE(UseHugePagesOnThisThread()) << "nothing to do before UseHugePageHeap";
  if (!UseHugePageHeap()) GTEST_SKIP() << "no glibc heap to set up here (other C library or a sanitizer)";
  EXPECT_FALSE(UseHugePagesOnThisThread()) << "the main thread's heap is UseHugePageHeap's";
  bool bFirst = false, bSecond = true, bAdvised = false, bIntact = false;
  std::thread([&] {
    bFirst = UseHugePagesOnThisThread();
    std::vector<std::u16string> texts;
    for (int i = 0; i < 100'000; ++i) texts.push_back(std::u16string(8 + i % 20, static_cast<char16_t>(u'あ' + i % 80)));
    bAdvised = AdvisedHugeAt(texts.back().data());
    bSecond = UseHugePagesOnThisThread();
    bIntact = true;
    for (int i = 0; i < 100'000; i += 997)
      bIntact &= texts[i] == std::u16string(8 + i % 20, static_cast<char16_t>(u'あ' + i % 80));
  }).join();
  EXPECT_TRUE(bFirst);
  EXPECT_TRUE(bAdvised);
  EXPECT_FALSE(bSecond);
  EXPECT_TRUE(bIntact);
}

}  // namespace
}  // namespace lexorin
