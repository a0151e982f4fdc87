/*
 * Checks that terms differing only in blanks at their ends become one term, with frequencies
 * added, positions merged and one kind kept. Stores built by hand show the rules one at a time;
 * stores taken from CTermEngine show them on real analyses, at the end against ReferenceFold.
 * FoldedTerms turns stores and fold results into plain rows for comparison. FoldBlanks takes
 * either a view of pointers, whose entries it leaves unchanged, or a store moved into it, which
 * must not be relied on afterwards.
 */
#include "glossary/blank_folding.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "corpus_reference.h"
#include "store_rows.h"

namespace lexorin {
namespace {

using testing::FoldedTerm;
using testing::FoldedTerms;

TEST(StripBlanks, OnlyTheBlankClassAtTheEnds) {
  const struct {
    std::u16string_view text, stripped;
  } cases[] = {
      {u"", u""},
      {u" \t|\u3000", u""},
      {u"パッケージ\t", u"パッケージ"},
      {u"\u3000設定 ", u"設定"},
      {u"|ab|", u"ab"},
      {u"a b\tc", u"a b\tc"},           // blanks inside stay
      {u"\nab\r", u"\nab\r"},            // line breaks are delimiters, not blanks
      {u"\u00A0ab\u2003", u"\u00A0ab\u2003"},  // other spaces are CC_OTHER
  };
  for (const auto& c : cases) EXPECT_EQ(StripBlanks(c.text), c.stripped) << testing::Escaped(std::u16string(c.text));
}

// An nFreq of -1 stands for one occurrence per position; any other value lets an entry have a
// frequency without positions.
CTermEntry Entry(std::u16string_view text, int nKind, std::vector<std::int32_t> positions, int nFreq = -1) {
  CTermEntry e;
  e.SetText(text);
  e.SetKind(nKind);
  e.SetFreq(nFreq < 0 ? static_cast<int>(positions.size()) : nFreq);
  for (std::int32_t p : positions) e.m_arrOccur.push_back(TermOccurrence{p});
  return e;
}

// パッケージ gets 2 + 1 + 1 = 4 occurrences. The kind follows the earliest position, not the store
// order: 5 lies before 10, so TK_COMPOUND replaces CC_KATAKANA. The result still lists パッケージ
// before ab, although ab starts earlier.
TEST(FoldBlanks, CombinesFrequenciesPositionsAndKind) {
  TermStore store;
  store.push_back(Entry(u"パッケージ", CC_KATAKANA, {10, 40}));
  store.push_back(Entry(u"ab", CC_HALF_ALPHA, {3}));
  store.push_back(Entry(u"パッケージ\t", TK_COMPOUND, {5}));    // earliest: its kind wins
  store.push_back(Entry(u" パッケージ ", CC_HIRAGANA, {20}));   // one blank in front: at 21
  store.push_back(Entry(u"x ", CC_HALF_ALPHA, {50}));            // one unit left: dropped
  store.push_back(Entry(u"\u3000\u3000", CC_BLANK, {60}));       // nothing left: dropped
  store.push_back(Entry(u"ab|", TK_COMPOUND, {1}));              // ab's earliest, further down
  const std::vector<FoldedTerm> expected = {
      {u"パッケージ", TK_COMPOUND, 4, {5, 10, 21, 40}},
      {u"ab", TK_COMPOUND, 2, {1, 3}},
  };
  const TermStore copy = store;
  TermView view;
  for (CTermEntry& e : store) view.push_back(&e);
  EXPECT_EQ(FoldedTerms(FoldBlanks(view)), expected);
  EXPECT_EQ(FoldedTerms(store), FoldedTerms(copy)) << "the view's entries are left alone";
  EXPECT_EQ(FoldedTerms(FoldBlanks(std::move(store))), expected);
}

// The sum is 7 + 2 + 1 = 10 with only one position known, so a frequency may exceed the number of
// positions. The kind comes from the entry that has the position, even though it is last in the
// store.
TEST(FoldBlanks, EntriesWithoutPositionsAddTheirFrequency) {
  TermStore store;
  store.push_back(Entry(u"設定 ", CC_KANJI, {}, 7));
  store.push_back(Entry(u"設定", TK_COMPOUND, {}, 2));
  store.push_back(Entry(u"設定\t", CC_KATAKANA, {9}, 1));  // the only one with a position
  EXPECT_EQ(FoldedTerms(FoldBlanks(std::move(store))),
            (std::vector<FoldedTerm>{{u"設定", CC_KATAKANA, 10, {9}}}));
}

// The analysis keeps the blank after a run on the term: two terms before
// folding, one after, with positions where the folded text stands.
TEST(FoldBlanks, AnEnginesStoreKeepsValidPositions) {
  const std::u16string text = u"パッケージ\tを入れる。パッケージの管理。設定 設定|";
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(0);
  int nBefore = 0;
  for (const CTermEntry& e : engine.m_lstTerms) nBefore += StripBlanks(e.GetText()) == u"パッケージ";
  ASSERT_EQ(nBefore, 2);
  const TermStore folded = FoldBlanks(std::move(engine.m_lstTerms));
  for (const CTermEntry& e : folded) {
    if (e.GetText() == u"パッケージ") {
      EXPECT_EQ(e.GetFreq(), 2);
    }
    // Stripping at the front has to move a position on by the blanks removed, or the text cut
    // there would begin with a blank.
    for (const TermOccurrence& o : e.m_arrOccur)
      EXPECT_EQ(text.substr(static_cast<std::size_t>(o.nPos), e.GetLength()), e.GetText());
  }
}

TEST(FoldBlanks, SameAsTheReferenceOnAnalysedRandomTexts) {
  std::mt19937 rng(22);
  for (int iter = 0; iter < 200; ++iter) {
    const std::u16string text = testing::RandomBlankText(rng, 1 + rng() % 600);
    for (int bKeyPhrase : {0, 1}) {
      CTermEngine engine;
      engine.SetText(text);
      engine.Analyze(bKeyPhrase);
      // The reference result is taken first, since the next statement moves the store out of the
      // engine.
      const std::vector<FoldedTerm> expected = testing::ReferenceFold(engine.m_lstTerms);
      ASSERT_EQ(FoldedTerms(FoldBlanks(std::move(engine.m_lstTerms))), expected)
          << "text " << testing::Escaped(text) << ", key-phrase mode " << bKeyPhrase;
    }
  }
}

}  // namespace
}  // namespace lexorin
