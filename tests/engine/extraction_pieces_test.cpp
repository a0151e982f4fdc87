// The analysis as it runs (candidates viewing the source, segment by
// segment, in pieces on several threads) against a slow reference that
// builds the whole store of entries and runs each step over all of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "exclusion_precheck.h"
#include "extraction.h"
#include "join_passes.h"
#include "store_rows.h"
#include "term_engine.h"
#include "term_merge.h"

namespace lexorin {
namespace {

using testing::Term;

// One entry per run that is not blank; the first blank after a run ends
// its text; a delimiter run is one LF; お or ご before a kanji run moves onto it.
TermStore ReferenceRunSplit(std::u16string_view text) {
  TermStore store;
  std::size_t nStart = 0;
  while (nStart < text.size()) {
    const int nClass = ClassOf(text[nStart]);
    std::size_t nEnd = nStart;
    while (nEnd < text.size() && ClassOf(text[nEnd]) == nClass) ++nEnd;
    if (nClass != CC_BLANK) {
      CTermEntry entry;
      entry.SetKind(nClass);
      entry.SetFreq(1);
      std::size_t nPos = nStart;
      if (nClass == CC_DELIM) {
        entry.SetText(u"\n");
      } else {
        if (nClass == CC_KANJI && nStart > 0 && (text[nStart - 1] == u'お' || text[nStart - 1] == u'ご')) {
          store.back().GetText().pop_back();
          --nPos;
        }
        const bool bBlankAfter = nEnd < text.size() && ClassOf(text[nEnd]) == CC_BLANK;
        entry.SetText(text.substr(nPos, nEnd - nPos + (bBlankAfter ? 1 : 0)));
      }
      entry.SetOccurrence(TermOccurrence{static_cast<std::int32_t>(nPos)});
      store.push_back(std::move(entry));
    }
    nStart = nEnd;
  }
  return store;
}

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
  CTermEngine engine;  // for its trimming calls
  TermStore store = ReferenceRunSplit(text);
  JoinAlphanumeric(store, bKeyPhrase);
  JoinDemonstrative(store, bKeyPhrase);
  JoinCompound(store, bKeyPhrase);
  JoinKeyPhrase(store, bKeyPhrase);
  for (CTermEntry& entry : store) {
    while (engine.TrimSuffix(&entry)) {
    }
    while (engine.TrimPrefix(&entry)) {
    }
  }
  MergeDuplicates(store);
  return TermsOf(store);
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
  int nMatches = 0, nOthers = 0;  // entries some rule excludes, and the rest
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
          ExtractTerms(text, bKeyPhrase, nParts, 1, pieces, nullptr, nStep);
          ASSERT_EQ(TermsOf(pieces), expected) << nParts << " pieces in steps of " << nStep << ", iteration " << iter
                                               << ", key-phrase mode " << bKeyPhrase;
        }
        // The same store with the rule verdicts kept beside it, one per entry.
        TermStore withVerdicts;
        std::vector<std::uint8_t> verdicts;
        ExtractTerms(text, bKeyPhrase, nParts, 700, withVerdicts, &verdicts, 100);
        ASSERT_EQ(TermsOf(withVerdicts), expected);
        ASSERT_EQ(verdicts.size(), withVerdicts.size());
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
          ASSERT_EQ(verdicts[i], BuiltInRuleVerdicts(withVerdicts[i].GetText())) << i << " of " << nParts << " pieces";
          nMatches += (verdicts[i] & (MatchBit(RULE_ALNUM) | MatchBit(RULE_HIRAGANA))) != 0;
          nOthers += (verdicts[i] & (MatchBit(RULE_ALNUM) | MatchBit(RULE_HIRAGANA))) == 0;
        }
      }
    }
  }
  EXPECT_GT(nMatches, 100);
  EXPECT_GT(nOthers, 100);
}

TEST(ExtractTerms, PieceCountFollowsLengthAndProcessors) {
  EXPECT_EQ(AnalysisPartCount(0), 1u);
  EXPECT_EQ(AnalysisPartCount(kMinPartUnits - 1), 1u);
  EXPECT_GE(AnalysisPartCount(64 * kMinPartUnits), 1u);
  EXPECT_LE(AnalysisPartCount(64 * kMinPartUnits), std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace
}  // namespace lexorin
