// Where pieces may start, and a piece shared out between its own thread
// (steps from the front) and others (parts off the back).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/text_pieces.h"

namespace lexorin {
namespace {

TEST(TextPieces, PiecesStartWhereADelimiterRunEnds) {
  // 0 語, 1-2 LF LF, 3 語, 4 「, 5 文, 6 」, 7 blank, 8 x, 9 LF, 10 a, 11 b
  const std::u16string text = u"語\n\n語「文」 x\nab";
  std::vector<std::size_t> starts;
  for (std::size_t i = 1; i < text.size(); ++i)
    if (IsPieceStart(text, i)) starts.push_back(i);
  EXPECT_EQ(starts, (std::vector<std::size_t>{3, 5, 7, 10}));
  EXPECT_EQ(PieceStartFrom(text, 0, text.size()), 3u);
  EXPECT_EQ(PieceStartFrom(text, 3, text.size()), 3u);
  EXPECT_EQ(PieceStartFrom(text, 8, text.size()), 10u);
  EXPECT_EQ(PieceStartFrom(text, 8, 9), 9u) << "none before the end";
  EXPECT_EQ(PieceStartFrom(text, 11, text.size()), text.size());
}

// A text with a delimiter run every few units, at random.
std::u16string RandomLines(std::mt19937& rng, std::size_t nLength) {
  std::u16string text;
  while (text.size() < nLength) text += rng() % 5 == 0 ? u'\n' : u'語';
  return text;
}

// The ranges handed out cover [nBegin, nEnd) once, and each starts and ends
// at the piece's ends or where a piece may start.
void ExpectExactCover(std::u16string_view text, std::vector<TextRange> ranges, std::size_t nBegin, std::size_t nEnd) {
  std::sort(ranges.begin(), ranges.end(), [](TextRange a, TextRange b) { return a.nBegin < b.nBegin; });
  std::size_t nNext = nBegin;
  for (const TextRange& r : ranges) {
    ASSERT_FALSE(r.empty());
    ASSERT_EQ(r.nBegin, nNext) << "a gap or an overlap";
    ASSERT_TRUE(r.nBegin == nBegin || IsPieceStart(text, r.nBegin)) << r.nBegin;
    ASSERT_TRUE(r.nEnd == nEnd || IsPieceStart(text, r.nEnd)) << r.nEnd;
    nNext = r.nEnd;
  }
  ASSERT_EQ(nNext, nEnd);
}

TEST(TextPieces, StepsAndPartsTakenCoverThePieceOnce) {
  std::mt19937 rng(99);
  for (int iter = 0; iter < 300; ++iter) {
    const std::u16string text = RandomLines(rng, 2 + rng() % 3000);
    const std::size_t nBegin = rng() % 2 ? 0 : PieceStartFrom(text, rng() % text.size(), text.size());
    const std::size_t nEnd = text.size();
    CSharedPiece piece(text, nBegin, nEnd, 1 + rng() % 200);
    std::vector<TextRange> ranges;
    bool bOwnDone = false;
    while (!bOwnDone) {
      if (rng() % 3 == 0) {
        const TextRange taken = piece.TakeBackHalf(rng() % 50);
        if (!taken.empty()) ranges.push_back(taken);
      } else {
        const TextRange step = piece.NextStep();
        if (step.empty()) bOwnDone = true;
        else ranges.push_back(step);
      }
    }
    EXPECT_TRUE(piece.Left().empty());
    EXPECT_TRUE(piece.TakeBackHalf(0).empty());
    ExpectExactCover(text, ranges, nBegin, nEnd);
  }
}

TEST(TextPieces, ThreadsTakingAtOnceCoverThePieceOnce) {
  std::mt19937 rng(5);
  for (int iter = 0; iter < 50; ++iter) {
    const std::u16string text = RandomLines(rng, 200'000);
    CSharedPiece piece(text, 0, text.size(), 64);
    std::vector<TextRange> own, taken1, taken2;
    auto take = [&piece](std::vector<TextRange>& out) {
      while (!piece.Left().empty())
        if (const TextRange r = piece.TakeBackHalf(1); !r.empty()) out.push_back(r);
    };
    std::thread helper1(take, std::ref(taken1)), helper2(take, std::ref(taken2));
    for (TextRange step = piece.NextStep(); !step.empty(); step = piece.NextStep()) own.push_back(step);
    helper1.join();
    helper2.join();
    std::vector<TextRange> all = own;
    all.insert(all.end(), taken1.begin(), taken1.end());
    all.insert(all.end(), taken2.begin(), taken2.end());
    ExpectExactCover(text, all, 0, text.size());
  }
}

}  // namespace
}  // namespace lexorin
