#include <gtest/gtest.h>

#include "term_engine.h"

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

TEST(CTermEntry, LengthCountsCodeUnitsAndTextIsModifiable) {
  CTermEntry e;
  e.SetText(u"𠮷野家");  // one supplementary character counts as two
  EXPECT_EQ(e.GetLength(), 4u);
  e.GetText().resize(2);
  EXPECT_EQ(e.GetText(), u"𠮷");
}

}  // namespace
}  // namespace lexorin
