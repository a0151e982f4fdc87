#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <string>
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

// Whether some part of the heap carries the huge page advice ("hg").
bool HeapAdvisedHuge() {
  std::ifstream maps("/proc/self/smaps");
  bool bInHeap = false;
  for (std::string line; std::getline(maps, line);) {
    const bool bMappingLine = line.find(':') == std::string::npos || line.find(':') > line.find(' ');
    if (bMappingLine && line.find('-') != std::string::npos) bInHeap = line.ends_with("[heap]");
    if (bInHeap && line.starts_with("VmFlags:") && line.find(" hg") != std::string::npos) return true;
  }
  return false;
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

}  // namespace
}  // namespace lexorin
