#include <gtest/gtest.h>

#include <cstddef>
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

}  // namespace
}  // namespace lexorin
