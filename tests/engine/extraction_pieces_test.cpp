// The analysis as it runs (candidates viewing the source, segment by
// segment, in pieces on several threads) against the slow reference that
// builds the whole store of entries and runs each step over all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/extraction.h"
#include "reference_analysis.h"
#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Term;

std::vector<Term> TermsOf(const TermStore& store) {
  std::vector<Term> out;
  for (const CTermEntry& e : store) {
    Term t{e.GetText(), e.GetKind(), {}};
    for (const TermOccurrence& o : e.m_arrOccur) t.positions.push_back(o.nPos);
    EXPECT_EQ(e.GetFreq(), static_cast<int>(t.positions.size())) << t;
    out.push_back(std::move(t));
  }
  return out;
}

std::vector<Term> ReferenceAnalysis(std::u16string_view text, int bKeyPhrase) {
  return TermsOf(reference::Analyze(text, bKeyPhrase));
}

// Random text over units that every rule reacts to, with blank runs of one
// to three units between words (a join across two blanks needs a text of
// its own) and delimiters now and then, so that texts cut into pieces.
std::u16string RandomText(std::mt19937& rng, std::size_t nLength) {
  static const std::u16string kWords[] = {
      u"漢字", u"解析", u"毛", u"質", u"カタカナ", u"データ", u"ク", u"ッ", u"ヶ", u"お", u"ご", u"の", u"この",
      u"その", u"が", u"は", u"を", u"ん", u"に", u"へ", u"い", u"う", u"する", u"した", u"など", u"ABC", u"x",
      u"42", u"3.14", u"ＡＢ", u"０９", u"-", u".", u",", u"、", u"。", u"・", u"ー", u"'", u"𠮷"};
  static const std::u16string kBlanks[] = {u" ", u"  ", u" \t ", u"　", u"|"};
  static const std::u16string kDelims[] = {u"\n", u"\r\n", u"「", u"」", u"(", u"）"};
  std::u16string text;
  while (text.size() < nLength) {
    const unsigned r = rng() % 20;
    if (r < 14) text += kWords[rng() % std::size(kWords)];
    else if (r < 18) text += kBlanks[rng() % std::size(kBlanks)];
    else text += kDelims[rng() % std::size(kDelims)];
  }
  return text;
}

TEST(ExtractTerms, SameAsTheWholeStoreReference) {
  std::mt19937 rng(2027);
  for (int iter = 0; iter < 300; ++iter) {
    const std::u16string text = RandomText(rng, 1 + rng() % 400);
    for (int bKeyPhrase : {0, 1}) {
      ASSERT_EQ(testing::Analyze(text, bKeyPhrase), ReferenceAnalysis(text, bKeyPhrase))
          << "text " << testing::Escaped(text) << ", key-phrase mode " << bKeyPhrase;
    }
  }
}

// Long enough for several segments per piece, and cut into pieces anywhere
// a delimiter run ends.
TEST(ExtractTerms, AnyCutIntoPiecesGivesTheSameStore) {
  std::mt19937 rng(77);
  for (int iter = 0; iter < 20; ++iter) {
    const std::u16string text = RandomText(rng, 2000 + rng() % 20000);
    for (int bKeyPhrase : {0, 1}) {
      TermStore whole;
      ExtractTerms(text, bKeyPhrase, 1, 1, whole);
      const std::vector<Term> expected = TermsOf(whole);
      ASSERT_EQ(expected, ReferenceAnalysis(text, bKeyPhrase));
      for (std::size_t nParts : {2, 3, 8}) {
        for (std::size_t nMinPart : {std::size_t{1}, std::size_t{700}}) {
          TermStore pieces;
          ExtractTerms(text, bKeyPhrase, nParts, nMinPart, pieces);
          ASSERT_EQ(TermsOf(pieces), expected) << nParts << " pieces of at least " << nMinPart << ", iteration "
                                               << iter << ", key-phrase mode " << bKeyPhrase;
        }
        // Small steps: threads done first take parts off the others' pieces.
        for (std::size_t nStep : {std::size_t{1}, std::size_t{300}}) {
          TermStore pieces;
          ExtractTerms(text, bKeyPhrase, nParts, 1, pieces, nStep);
          ASSERT_EQ(TermsOf(pieces), expected) << nParts << " pieces in steps of " << nStep << ", iteration " << iter
                                               << ", key-phrase mode " << bKeyPhrase;
        }
      }
    }
  }
}

TEST(ExtractTerms, PieceCountFollowsLengthAndProcessors) {
  EXPECT_EQ(AnalysisPartCount(0), 1u);
  EXPECT_EQ(AnalysisPartCount(kMinPartUnits - 1), 1u);
  EXPECT_GE(AnalysisPartCount(64 * kMinPartUnits), 1u);
  EXPECT_LE(AnalysisPartCount(64 * kMinPartUnits), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace lexorin
