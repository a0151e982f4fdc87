// Run split and duplicate merge; cases whose result no joining or trimming
// rule changes.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Analyze;
using testing::Term;

struct ExtractionCase {
  const char* name;
  std::u16string text;
  std::vector<Term> expected;  // the same in both modes, in store order
};

TEST(Analyze, RunSplitAndMergeTable) {
  const ExtractionCase cases[] = {
      {"empty text", u"", {}},
      {"one code unit", u"A", {}},
      {"only blanks", u" \t　| ", {}},
      {"katakana word at the very end", u"データベース", {{u"データベース", CC_KATAKANA, {0}}}},
      {"repeated term merges, comma dropped", u"テスト、テスト", {{u"テスト", CC_KATAKANA, {0, 4}}}},
      {"first blank belongs to the run before it",
       u"ベース ベース",
       {{u"ベース ", CC_KATAKANA, {0}}, {u"ベース", CC_KATAKANA, {4}}}},
      {"only the first of several blanks survives", u"ベース  。", {{u"ベース ", CC_KATAKANA, {0}}}},
      {"line breaks split kanji runs", u"東京\r\n大阪\n東京", {{u"東京", CC_KANJI, {0, 7}}, {u"大阪", CC_KANJI, {4}}}},
      {"brackets split and are dropped", u"「日本」", {{u"日本", CC_KANJI, {1}}}},
      {"digits alone are never terms", u"42 ４２", {}},
      {"hiragana runs are dropped", u"これはペン。", {{u"ペン", CC_KATAKANA, {3}}}},
      {"o before kanji moves onto it", u"のお茶", {{u"お茶", CC_KANJI, {1}}}},
      {"go before kanji moves onto it", u"がご飯", {{u"ご飯", CC_KANJI, {1}}}},
      {"punctuation runs of two survive", u"漢字。。", {{u"漢字", CC_KANJI, {0}}, {u"。。", CC_FULL_PUNCT, {2}}}},
      {"hyphen runs of two survive", u"--", {{u"--", CC_HYPHEN, {0}}}},
      {"half-width katakana is other", u"ﾃﾞ漢字", {{u"漢字", CC_KANJI, {2}}}},
  };
  for (const ExtractionCase& c : cases) {
    for (int mode : {0, 1}) EXPECT_EQ(Analyze(c.text, mode), c.expected) << c.name << ", mode " << mode;
  }
}

// The store lists each text once, in the order of its first occurrence.
TEST(Analyze, StoreOrderIsFirstOccurrenceAndRepeatable) {
  const std::u16string text = u"サーバー、データ、サーバー、ログ、データ、ログ、キャッシュ";
  const auto first = Analyze(text, 1);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0].text, u"サーバー");
  EXPECT_EQ(first[1].text, u"データ");
  EXPECT_EQ(first[2].text, u"ログ");
  EXPECT_EQ(first[3].text, u"キャッシュ");
  EXPECT_EQ(first[1].positions, (std::vector<int>{5, 17}));
  EXPECT_EQ(Analyze(text, 1), first);
}

TEST(Analyze, SecondCallWithoutResetRebuildsTheStore) {
  CTermEngine engine;
  engine.SetText(u"テスト、テスト");
  engine.Analyze(0);
  engine.Analyze(0);
  ASSERT_EQ(engine.m_lstTerms.size(), 1u);
  EXPECT_EQ(engine.m_lstTerms[0].GetFreq(), 2);
  EXPECT_TRUE(engine.m_lstClass.empty());
}

// Supplementary characters are two code units of class CC_OTHER: they split
// runs and never reach the store.
TEST(Analyze, SurrogatesSplitRuns) {
  EXPECT_EQ(Analyze(u"データ𠮷データ", 0), (std::vector<Term>{{u"データ", CC_KATAKANA, {0, 5}}}));
}

// Nothing joins across a delimiter: a text made of one paragraph repeated
// gives the paragraph's terms, in the same order, each occurrence repeated
// once per copy. The text is long enough to be worked through in pieces.
TEST(Analyze, RepeatedParagraphsRepeatEveryOccurrence) {
  const std::u16string kUnits =
      u"漢字解析形態素自然言語処理カタカナテストデータークッヶおごのこそあどがはをんにへいうするたかなねよわ毛質"
      u"ABCxyzＡＢ019０.,、。-|　 \t「」()<>";
  constexpr int kCopies = 25;
  std::mt19937 rng(11);
  for (int bKeyPhrase : {0, 1}) {
    std::u16string paragraph;
    for (int i = 0; i < 3000; ++i) paragraph += kUnits[rng() % kUnits.size()];
    paragraph += u'\n';
    std::u16string text;
    for (int k = 0; k < kCopies; ++k) text += paragraph;

    std::vector<Term> expected = Analyze(paragraph, bKeyPhrase);
    ASSERT_GT(expected.size(), 100u);
    for (Term& t : expected) {
      const std::vector<int> once = t.positions;
      t.positions.clear();
      for (int k = 0; k < kCopies; ++k)
        for (int p : once) t.positions.push_back(p + k * static_cast<int>(paragraph.size()));
    }
    EXPECT_EQ(Analyze(text, bKeyPhrase), expected) << "key-phrase mode " << bKeyPhrase;
  }
}

}  // namespace
}  // namespace lexorin
