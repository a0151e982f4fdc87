#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin {
namespace {

TEST(CTermEntry, NewEntryIsEmptyOtherKind) {
  CTermEntry e;
  EXPECT_EQ(e.GetKind(), CC_OTHER);
  EXPECT_EQ(e.GetFreq(), 0);
  EXPECT_EQ(e.GetLength(), 0u);
  EXPECT_TRUE(e.m_arrOccur.empty());
}

TEST(CTermEntry, SetOccurrenceLeavesExactlyOneCopy) {
  CTermEntry e;
  for (int p : {3, 9, 27}) e.m_arrOccur.push_back(TermOccurrence{p});
  TermOccurrence occ{42};
  e.SetOccurrence(occ);
  occ.nPos = 7;  // the entry holds a copy
  ASSERT_EQ(e.m_arrOccur.size(), 1u);
  EXPECT_EQ(e.m_arrOccur[0].nPos, 42);
}

std::vector<int> Positions(const COccurrenceList& list) {
  std::vector<int> out;
  for (const TermOccurrence& occ : list) out.push_back(occ.nPos);
  return out;
}

// Random appends (one or many records), reservations, clears, copies and
// moves against a vector of the same records: the list holds what the
// vector holds after each step.
TEST(COccurrenceList, BehavesLikeAVectorOfItsRecords) {
  std::mt19937 rng(5);
  for (int nRun = 0; nRun < 200; ++nRun) {
    COccurrenceList list, other;
    std::vector<int> expected, otherExpected;
    for (int nStep = 0; nStep < 60; ++nStep) {
      switch (rng() % 12) {
        case 0:
          list.reserve(rng() % 40);
          break;
        case 1:
          list.clear();
          expected.clear();
          break;
        case 2:  // copy
          other = list;
          otherExpected = expected;
          break;
        case 3:  // move; the source is left empty
          list = std::move(other);
          expected = otherExpected;
          EXPECT_TRUE(other.empty());
          otherExpected.clear();
          break;
        case 4: {  // copy-construct and assign back
          const COccurrenceList copy(list);
          list = copy;
          break;
        }
        case 5: {  // move-construct and assign back
          COccurrenceList moved(std::move(list));
          EXPECT_TRUE(list.empty());
          list = moved;
          break;
        }
        case 6: {
          const COccurrenceList& self = list;
          list = self;
          break;
        }
        case 7:  // append another list's records, inline or not
          list.append(other.data(), other.size());
          expected.insert(expected.end(), otherExpected.begin(), otherExpected.end());
          break;
        case 8: {  // append 0 to 3 records of an array
          const TermOccurrence records[] = {{static_cast<std::int32_t>(rng() % 1000)}, {-1}, {7}};
          const std::size_t n = rng() % 4;
          list.append(records, n);
          for (std::size_t k = 0; k < n; ++k) expected.push_back(records[k].nPos);
          break;
        }
        default: {
          const int nPos = static_cast<int>(rng() % 1000);
          list.push_back(TermOccurrence{nPos});
          expected.push_back(nPos);
        }
      }
      ASSERT_EQ(list.size(), expected.size()) << nRun << ' ' << nStep;
      ASSERT_EQ(Positions(list), expected) << nRun << ' ' << nStep;
      ASSERT_EQ(Positions(other), otherExpected) << nRun << ' ' << nStep;
      if (!expected.empty()) {
        ASSERT_EQ(list[0].nPos, expected.front());
      }
    }
  }
}

TEST(CTermEntry, LengthCountsCodeUnitsAndTextIsModifiable) {
  CTermEntry e;
  e.SetText(u"𠮷野家");  // one supplementary character counts as two
  EXPECT_EQ(e.GetLength(), 4u);
  e.GetText().resize(2);
  EXPECT_EQ(e.GetText(), u"𠮷");
}

}  // namespace
}  // namespace lexorin
