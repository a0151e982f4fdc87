#include "glossary/keyness.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lexorin {
namespace {

// Worked by hand; ln and log2 from a table to six places.
//
// a) O1 = 20, N1 = 1000; O2 = 10, N2 = 1000.
//    E1 = E2 = 1000·30/2000 = 15.
//    G² = 2·(20·ln(20/15) + 10·ln(10/15)) = 2·(20·0.287682 − 10·0.405465)
//       = 2·(5.753641 − 4.054651) = 3.397981; more frequent in the target: +.
//    log ratio = log2((20/1000)/(10/1000)) = log2(2) = 1.
// b) O1 = 10, N1 = 1000; O2 = 0, N2 = 1000.
//    E1 = 1000·10/2000 = 5; O2 = 0 adds nothing.
//    G² = 2·10·ln(10/5) = 20·0.693147 = 13.862944.
//    log ratio = log2((10/1000)/(0.5/1000)) = log2(20) = 4.321928.
// c) O1 = 5, N1 = 1000; O2 = 20, N2 = 2000.
//    E1 = 1000·25/3000 = 8.333333, E2 = 2000·25/3000 = 16.666667.
//    G² = 2·(5·ln(0.6) + 20·ln(1.2)) = 2·(−2.554128 + 3.646431) = 2.184606;
//    rarer in the target (0.005 < 0.01): −2.184606.
//    log ratio = log2(0.005/0.01) = −1.
// d) O1 = 0, N1 = 1000; O2 = 8, N2 = 1000.
//    E2 = 4; G² = 2·8·ln(8/4) = 11.090355, rarer in the target: −11.090355.
//    log ratio = log2((0.5/1000)/(8/1000)) = log2(1/16) = −4.
// e) O1 = 30, N1 = 3000; O2 = 10, N2 = 1000: equal rates, E = O.
//    G² = 0; log ratio = log2(1) = 0.
struct Worked {
  std::int64_t o1, n1, o2, n2;
  double ll, logRatio;
};
constexpr Worked kWorked[] = {
    {20, 1000, 10, 1000, 3.397981, 1.0},
    {10, 1000, 0, 1000, 13.862944, 4.321928},
    {5, 1000, 20, 2000, -2.184606, -1.0},
    {0, 1000, 8, 1000, -11.090355, -4.0},
    {30, 3000, 10, 1000, 0.0, 0.0},
};

TEST(Keyness, ValuesWorkedByHand) {
  for (const Worked& w : kWorked) {
    const KeynessScore s = ComputeKeyness(w.o1, w.n1, w.o2, w.n2);
    SCOPED_TRACE(testing::Message() << "O1=" << w.o1 << " N1=" << w.n1 << " O2=" << w.o2 << " N2=" << w.n2);
    EXPECT_EQ(s.nRefFreq, w.o2);
    EXPECT_NEAR(s.dLogLikelihood, w.ll, 1e-5);
    EXPECT_NEAR(s.dLogRatio, w.logRatio, 1e-5);
  }
}

CTermEntry Entry(std::u16string_view text, int nFreq) {
  CTermEntry e;
  e.SetText(text);
  e.SetFreq(nFreq);
  return e;
}

// The target's size is the sum over the whole store; the reference's comes
// from its counts. With the sizes of a) and b): 用語 is a), 新語 is b).
TEST(Keyness, ScoresAStoreAgainstReferenceCounts) {
  TermStore target;
  target.push_back(Entry(u"用語", 20));
  target.push_back(Entry(u"新語", 10));
  target.push_back(Entry(u"その他", 970));
  TermCounts reference;
  reference.nSize = 1000;
  reference.lstTerms = {{u"その他", 12, 990, 1}, {u"用語", 12, 10, 1}};  // by code units
  const std::vector<KeynessScore> scores = ScoreKeyness(target, reference);
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[0].nRefFreq, 10);
  EXPECT_NEAR(scores[0].dLogLikelihood, 3.397981, 1e-5);
  EXPECT_EQ(scores[1].nRefFreq, 0);
  EXPECT_NEAR(scores[1].dLogRatio, 4.321928, 1e-5);

  TermView view = {&target[2], &target[0], &target[1]};
  SortByKeyness(view, target, scores);
  EXPECT_EQ(view, (TermView{&target[1], &target[0], &target[2]}));  // ll descending
  SortByKeyness(view, target, scores, true);
  EXPECT_EQ(view, (TermView{&target[2], &target[0], &target[1]}));

  reference.nSize = 0;
  reference.lstTerms.clear();
  EXPECT_THROW(ScoreKeyness(target, reference), std::invalid_argument);
}

TEST(Keyness, EqualScoresSortByText) {
  TermStore target;
  for (std::u16string_view text : {u"ウ", u"ア", u"イ"}) target.push_back(Entry(text, 1));
  const std::vector<KeynessScore> scores(3);
  TermView view = {&target[0], &target[1], &target[2]};
  SortByKeyness(view, target, scores);
  EXPECT_EQ(view, (TermView{&target[1], &target[2], &target[0]}));
}

TEST(Keyness, ScoresPrintWithTwoDecimals) {
  const struct {
    double d;
    const char* text;
  } cases[] = {{3.397981, "3.40"}, {-2.184606, "-2.18"}, {0, "0.00"}, {-0.001, "0.00"}, {1234.5, "1234.50"}};
  for (const auto& c : cases) {
    std::string out = "x";
    AppendScore(out, c.d);
    EXPECT_EQ(out, std::string("x") + c.text);
  }
}

}  // namespace
}  // namespace lexorin
