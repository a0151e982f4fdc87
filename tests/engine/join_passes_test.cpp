// The joining rules, each pass on its own over hand-built stores in the
// mode(s) where it differs (through the plain reference walk), and the
// engine's walk over a batch, all passes at once, against that reference.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/join_passes.h"
#include "reference_analysis.h"
#include "store_rows.h"

namespace lexorin {
namespace {

using testing::MakeStore;
using testing::Row;
using testing::RowsOf;

using Pass = void (*)(TermStore&, int);
using reference::JoinAlphanumeric;
using reference::JoinCompound;
using reference::JoinDemonstrative;
using reference::JoinKeyPhrase;

// A Row is a text, its kind and its position. The case names below tell the kinds: 0 is a line
// break, 6 and 7 are half-width digits and letters, 8 and 9 the full-width ones, 10 hiragana, 11
// katakana, 12 kanji and 13 a compound made by joining.
struct PassCase {
  const char* name;
  std::vector<Row> before;
  std::vector<Row> keyword;    // after the pass in keyword mode
  std::vector<Row> keyPhrase;  // after the pass in key-phrase mode
};

// A pass changes its store in place, so each mode starts from a new one. The frequency check makes
// sure that a joined entry counts as one occurrence, not as the sum of its parts.
void ExpectPass(Pass pass, const PassCase& c) {
  for (int bKeyPhrase : {0, 1}) {
    TermStore store = MakeStore(c.before);
    pass(store, bKeyPhrase);
    EXPECT_EQ(RowsOf(store), bKeyPhrase ? c.keyPhrase : c.keyword) << c.name << (bKeyPhrase ? ", key-phrase" : ", keyword");
    for (const CTermEntry& e : store) EXPECT_EQ(e.GetFreq(), 1) << c.name;
  }
}

// Cases where both modes give the same result.
PassCase Same(const char* name, std::vector<Row> before, std::vector<Row> after) {
  // after fills both modes' fields, so it is copied, while before is needed once and can be moved.
  return {name, std::move(before), after, after};
}

// A joined entry keeps the position of its first part and may be joined again in the same pass: ア
// and B give アB of kind 7, which then takes 1 and c. Width matters: half-width 42 and abc stay
// apart, but full-width ２ and Ｘ join. Between two numbers a full stop joins; after the letters of
// v2 it does not.
TEST(JoinAlphanumeric, KindPairs) {
  const PassCase cases[] = {
      Same("3.14", {{u"3", 6, 0}, {u".", 1, 1}, {u"14", 6, 2}}, {{u"3.14", 6, 0}}),
      Same("1, 2 keeps the comma and the space", {{u"1", 6, 0}, {u", ", 1, 1}, {u"2", 6, 3}}, {{u"1, 2", 6, 0}}),
      Same("letters, space, digits", {{u"Lexorin ", 7, 0}, {u"2", 6, 8}}, {{u"Lexorin 2", 7, 0}}),
      Same("digits then letters stay apart", {{u"42", 6, 0}, {u"abc", 7, 2}}, {{u"42", 6, 0}, {u"abc", 7, 2}}),
      Same("letters then katakana", {{u"X", 7, 0}, {u"ボックス", 11, 1}}, {{u"Xボックス", 11, 0}}),
      Same("katakana then letters", {{u"データ", 11, 0}, {u"ABC", 7, 3}}, {{u"データABC", 7, 0}}),
      Same("full-width letters and digits", {{u"ＤＮＡ", 9, 0}, {u"２", 8, 3}, {u"Ｘ", 9, 4}}, {{u"ＤＮＡ２Ｘ", 9, 0}}),
      Same("full-width digits then letters", {{u"２", 8, 0}, {u"Ｘ", 9, 1}}, {{u"２Ｘ", 9, 0}}),
      Same("a joined entry joins on", {{u"ア", 11, 0}, {u"B", 7, 1}, {u"1", 6, 2}, {u"c", 7, 3}}, {{u"アB1c", 7, 0}}),
      Same("letters then a full stop stay apart", {{u"v2", 7, 0}, {u".", 1, 2}, {u"1", 6, 3}},
           {{u"v2", 7, 0}, {u".", 1, 2}, {u"1", 6, 3}}),
      Same("half and full width stay apart", {{u"A", 7, 0}, {u"Ｂ", 9, 1}}, {{u"A", 7, 0}, {u"Ｂ", 9, 1}}),
      Same("a line break separates", {{u"A", 7, 0}, {u"\n", 0, 1}, {u"B", 7, 2}}, {{u"A", 7, 0}, {u"\n", 0, 1}, {u"B", 7, 2}}),
  };
  for (const PassCase& c : cases) ExpectPass(JoinAlphanumeric, c);
}

// Only the last two kana before the kanji count, so とその joins as その does, while の alone is too
// short and ための ends in the wrong pair. In keyword mode the pass leaves all of these stores as
// they were.
TEST(JoinDemonstrative, KanjiAfterAnoKonoSonoDono) {
  const PassCase cases[] = {
      {"この問題", {{u"この", 10, 0}, {u"問題", 12, 2}}, {{u"この", 10, 0}, {u"問題", 12, 2}}, {{u"この問題", 12, 0}}},
      {"longer hiragana ending in その", {{u"とその", 10, 0}, {u"結果", 12, 3}},
       {{u"とその", 10, 0}, {u"結果", 12, 3}}, {{u"とその結果", 12, 0}}},
      Same("の alone is too short", {{u"の", 10, 0}, {u"本", 12, 1}}, {{u"の", 10, 0}, {u"本", 12, 1}}),
      Same("other kana before の", {{u"ための", 10, 0}, {u"本", 12, 3}}, {{u"ための", 10, 0}, {u"本", 12, 3}}),
      Same("katakana after あの", {{u"あの", 10, 0}, {u"ペン", 11, 2}}, {{u"あの", 10, 0}, {u"ペン", 11, 2}}),
  };
  for (const PassCase& c : cases) ExpectPass(JoinDemonstrative, c);
}

// 高 and タンパク make a compound ending in katakana, which still takes the kanji 質. テキスト解析 ends in
// kanji and leaves ツール alone; joining those is left to rule 4 of JoinKeyPhrase. An empty hiragana
// entry shares its position with the お茶 after it: in key-phrase mode it joins お茶 and makes it a
// compound, unless katakana comes before, in which case データ takes it and becomes kind 13 with its
// text unchanged.
TEST(JoinCompound, RowsByKindOfA) {
  const PassCase cases[] = {
      Same("ＤＮＡ鑑定", {{u"ＤＮＡ", 9, 0}, {u"鑑定", 12, 3}}, {{u"ＤＮＡ鑑定", 13, 0}}),
      Same("高タンパク質: kanji+katakana, then ク+質", {{u"高", 12, 0}, {u"タンパク", 11, 1}, {u"質", 12, 5}},
           {{u"高タンパク質", 13, 0}}),
      Same("解析する", {{u"解析", 12, 0}, {u"する", 10, 2}}, {{u"解析する", 13, 0}}),
      Same("kanji then a particle not in the continuations", {{u"解析", 12, 0}, {u"の", 10, 2}},
           {{u"解析", 12, 0}, {u"の", 10, 2}}),
      Same("テキスト解析ツール", {{u"テキスト", 11, 0}, {u"解析", 12, 4}, {u"ツール", 11, 6}},
           {{u"テキスト解析", 13, 0}, {u"ツール", 11, 6}}),
      Same("問題が多い", {{u"問題", 12, 0}, {u"が", 10, 2}, {u"多", 12, 3}, {u"い", 10, 4}},
           {{u"問題が", 13, 0}, {u"多い", 13, 3}}),
      Same("a compound and its continuation", {{u"解析", 12, 0}, {u"し", 10, 2}, {u"、", 2, 3}},
           {{u"解析し", 13, 0}, {u"、", 2, 3}}),
      {"ほぼ完成", {{u"ほぼ", 10, 0}, {u"完成", 12, 2}}, {{u"ほぼ", 10, 0}, {u"完成", 12, 2}}, {{u"ほぼ完成", 13, 0}}},
      Same("hiragana ending in a particle", {{u"ので", 10, 0}, {u"問題", 12, 2}}, {{u"ので", 10, 0}, {u"問題", 12, 2}}),
      {"katakana then hiragana", {{u"データ", 11, 0}, {u"を", 10, 3}}, {{u"データ", 11, 0}, {u"を", 10, 3}},
       {{u"データを", 13, 0}}},
      {"lone お after punctuation", {{u"、", 2, 0}, {u"", 10, 1}, {u"お茶", 12, 1}},
       {{u"、", 2, 0}, {u"", 10, 1}, {u"お茶", 12, 1}}, {{u"、", 2, 0}, {u"お茶", 13, 1}}},
      {"データお茶: katakana takes the empty entry", {{u"データ", 11, 0}, {u"", 10, 3}, {u"お茶", 12, 3}},
       {{u"データ", 11, 0}, {u"", 10, 3}, {u"お茶", 12, 3}}, {{u"データ", 13, 0}, {u"お茶", 12, 3}}},
      Same("a line break keeps kanji apart", {{u"東京", 12, 0}, {u"\n", 0, 2}, {u"大阪", 12, 3}},
           {{u"東京", 12, 0}, {u"\n", 0, 2}, {u"大阪", 12, 3}}),
  };
  for (const PassCase& c : cases) ExpectPass(JoinCompound, c);
}

// The inputs are often what JoinCompound leaves behind, such as 問題が and 多い, or データ of kind 13
// before お茶. In keyword mode nothing changes. A compound ending in hiragana gets nothing from rule
// 4, as 解析する shows, so データを joins 多い only because rule 1 is tried for compounds too.
TEST(JoinKeyPhrase, Rules) {
  const PassCase cases[] = {
      {"rule 1: 問題が多い", {{u"問題が", 13, 0}, {u"多い", 13, 3}}, {{u"問題が", 13, 0}, {u"多い", 13, 3}},
       {{u"問題が多い", 13, 0}}},
      {"rule 1 holds for hiragana A", {{u"これは", 10, 0}, {u"ない", 10, 3}}, {{u"これは", 10, 0}, {u"ない", 10, 3}},
       {{u"これはない", 13, 0}}},
      {"rule 2: ん and 毛", {{u"さん", 10, 0}, {u"毛糸", 12, 2}}, {{u"さん", 10, 0}, {u"毛糸", 12, 2}},
       {{u"さん毛糸", 13, 0}}},
      {"rule 3: kanji and に", {{u"東京", 12, 0}, {u"に", 10, 2}}, {{u"東京", 12, 0}, {u"に", 10, 2}},
       {{u"東京に", 13, 0}}},
      {"rule 3: digits and を", {{u"42", 6, 0}, {u"を", 10, 2}}, {{u"42", 6, 0}, {u"を", 10, 2}},
       {{u"42を", 13, 0}}},
      Same("rule 3 needs に, へ or を first", {{u"東京", 12, 0}, {u"で", 10, 2}}, {{u"東京", 12, 0}, {u"で", 10, 2}}),
      {"rule 4: kanji-ended compound, katakana", {{u"テキスト解析", 13, 0}, {u"ツール", 11, 6}},
       {{u"テキスト解析", 13, 0}, {u"ツール", 11, 6}}, {{u"テキスト解析ツール", 13, 0}}},
      {"rule 4: katakana-ended compounds", {{u"高タンパク", 13, 0}, {u"解析ツール", 13, 5}},
       {{u"高タンパク", 13, 0}, {u"解析ツール", 13, 5}}, {{u"高タンパク解析ツール", 13, 0}}},
      {"rule 4: katakana-ended compound, kanji", {{u"データ", 13, 0}, {u"お茶", 12, 3}},
       {{u"データ", 13, 0}, {u"お茶", 12, 3}}, {{u"データお茶", 13, 0}}},
      Same("rule 4: hiragana-ended compound joins nothing", {{u"解析する", 13, 0}, {u"データ", 11, 4}},
           {{u"解析する", 13, 0}, {u"データ", 11, 4}}),
      {"rule 1 comes before rule 4 for a compound", {{u"データを", 13, 0}, {u"多い", 13, 4}},
       {{u"データを", 13, 0}, {u"多い", 13, 4}}, {{u"データを多い", 13, 0}}},
  };
  for (const PassCase& c : cases) ExpectPass(JoinKeyPhrase, c);
}

// After a join the pass goes on with the two entries after B: the joined
// entry is not paired again, even where a rule would join it.
TEST(JoinKeyPhrase, JoinedEntryIsNotExaminedAgain) {
  // In the first case rule 1 joins これは and 本当なん. The result ends in ん and 毛糸 would fit rule 2, but
  // the pass has moved on to 毛糸, which has no partner left. In the last case は and 東京 do not join,
  // so the pass moves on by one entry only and still finds 東京 and に.
  const PassCase cases[] = {
      {"joined entry ends in ん, next begins with 毛",
       {{u"これは", 10, 0}, {u"本当なん", 13, 3}, {u"毛糸", 12, 7}},
       {{u"これは", 10, 0}, {u"本当なん", 13, 3}, {u"毛糸", 12, 7}},
       {{u"これは本当なん", 13, 0}, {u"毛糸", 12, 7}}},
      {"the entry after B starts the next pair",
       {{u"東京", 12, 0}, {u"に", 10, 2}, {u"大阪", 12, 3}, {u"へ", 10, 5}, {u"京都", 12, 6}},
       {{u"東京", 12, 0}, {u"に", 10, 2}, {u"大阪", 12, 3}, {u"へ", 10, 5}, {u"京都", 12, 6}},
       {{u"東京に", 13, 0}, {u"大阪へ", 13, 3}, {u"京都", 12, 6}}},
      {"a join of the last two ends the pass", {{u"は", 10, 0}, {u"東京", 12, 1}, {u"に", 10, 3}},
       {{u"は", 10, 0}, {u"東京", 12, 1}, {u"に", 10, 3}}, {{u"は", 10, 0}, {u"東京に", 13, 1}}},
  };
  for (const PassCase& c : cases) ExpectPass(JoinKeyPhrase, c);
}

// With fewer than two entries there is no pair to look at, so each pass must return without
// reading past the end of the store.
TEST(JoinPasses, EmptyAndSingleEntryStores) {
  for (Pass pass : {JoinAlphanumeric, JoinDemonstrative, JoinCompound, JoinKeyPhrase}) {
    ExpectPass(pass, Same("empty", {}, {}));
    ExpectPass(pass, Same("one", {{u"解析", 12, 4}}, {{u"解析", 12, 4}}));
  }
}

// A join moves A's first occurrence to B and leaves B exactly one.
TEST(JoinPasses, JoinedEntryTakesTheFirstOccurrenceOfA) {
  TermStore store = MakeStore({{u"A", 7, 10}, {u"1", 6, 11}});
  // The second occurrence on B shows that its list is replaced, not added to: 11 and 99 both go,
  // and only A's 10 is left.
  store[1].m_arrOccur.push_back(TermOccurrence{99});
  JoinAlphanumeric(store, 0);
  ASSERT_EQ(store.size(), 1u);
  ASSERT_EQ(store[0].m_arrOccur.size(), 1u);
  EXPECT_EQ(store[0].m_arrOccur[0].nPos, 10);
}

// Random stores whose texts fit their kinds, built from the code units the
// rules look at.
std::vector<Row> RandomRows(std::mt19937& rng, int nRows) {
  struct Pick {
    int kind;
    std::vector<std::u16string> texts;
  };
  // The texts end or begin with the units the rules test, such as ん before 毛糸, and include the
  // empty hiragana entry, so that random neighbours often meet a rule.
  static const std::vector<Pick> picks = {
      {0, {u"\n"}},
      {1, {u".", u", "}},
      {4, {u"/", u"== ", u"©"}},
      {5, {u"-", u"-- "}},
      {2, {u"、", u"。"}},
      {6, {u"3", u"42 "}},
      {7, {u"A", u"Lexorin "}},
      {8, {u"２"}},
      {9, {u"ＤＮＡ"}},
      {10, {u"", u"この", u"が", u"は", u"を", u"に", u"へ", u"する", u"い", u"ん", u"ほぼ", u"の", u"っ", u"さん"}},
      {11, {u"データ", u"タンパク", u"ッ", u"ツール"}},
      {12, {u"問題", u"質", u"毛糸", u"お茶", u"解析"}},
      {13, {u"データを", u"高タンパク", u"問題が", u"解析", u"多い"}},
  };
  std::vector<Row> rows;
  int nPos = 0;
  for (int i = 0; i < nRows; ++i) {
    const Pick& p = picks[rng() % picks.size()];
    const std::u16string& text = p.texts[rng() % p.texts.size()];
    rows.push_back({text, p.kind, nPos});
    // The extra one keeps positions apart even after an empty text. The batch test lays the rows
    // out anew and overwrites these positions.
    nPos += static_cast<int>(text.size()) + 1;
  }
  return rows;
}

// The rows after the four passes, run one after another.
std::vector<Row> PassesOneAfterAnother(const std::vector<Row>& rows, int bKeyPhrase) {
  TermStore store = MakeStore(rows);
  reference::JoinAll(store, bKeyPhrase);
  return RowsOf(store);
}

// The chained walk over a batch of candidates that view a source text, laid
// out with a blank between rows or with none (joins then make buffers or
// longer views): the reference's result, candidate for candidate.
TEST(JoinCandidates, BatchGivesThePassesOneAfterAnother) {
  // The seed is fixed and mt19937 gives the same numbers everywhere, so the iteration named in a
  // failure stands for the same rows on each run. Plain remainders keep it so, as the standard
  // distributions may differ between libraries.
  std::mt19937 rng(4343);
  for (int iter = 0; iter < 3000; ++iter) {
    // Between 0 and 11 rows, so empty and single-entry batches come up as well.
    const std::vector<Row> spaced = RandomRows(rng, static_cast<int>(rng() % 12));
    for (bool bAdjacent : {false, true}) {
      // A copy, because the layout below rewrites the positions and both layouts must start from
      // the same texts.
      std::vector<Row> rows = spaced;
      std::u16string source;
      for (Row& row : rows) {
        // For 問題 and が the positions are 0 and 3 with a blank, 0 and 2 without. Only in the second
        // layout do the two lie side by side in the source, so that one longer view can cover the
        // joined text.
        if (!bAdjacent && !source.empty()) source += u' ';
        row.pos = static_cast<int>(source.size());
        source += row.text;
      }
      for (int bKeyPhrase : {0, 1}) {
        const std::vector<Row> expected = PassesOneAfterAnother(rows, bKeyPhrase);
        // The walk changes the batch in place, so each mode fills a new one. The candidates point
        // into source, which is complete by now; adding to it after this could move its text and
        // leave them dangling.
        CCandidateBatch batch;
        Candidate* pRoom = batch.Room(rows.size());
        for (const Row& row : rows) {
          Candidate& c = *pRoom++;
          c.pText = source.data() + row.pos;
          c.nLength = static_cast<std::uint32_t>(row.text.size());
          c.nPos = row.pos;
          c.nKind = row.kind;
          c.nBuffer = Candidate::kInSource;
        }
        // Room only hands out the space; the candidates count as part of the batch once Commit is
        // told how many were filled.
        batch.Commit(rows.size());
        std::vector<Row> settled;
        // The callback must get each candidate in order and only after its last join, or its text
        // would be shorter than the reference's. The text is copied here, so later steps of the
        // walk cannot change what was recorded.
        JoinCandidates(batch, bKeyPhrase, [&settled](Candidate& c) {
          settled.push_back({std::u16string(c.GetText()), c.GetKind(), c.nPos});
        });
        // The batch itself must also end up with just the joined candidates: entries taken into a
        // join may not remain, and size() must have shrunk to match.
        std::vector<Row> left;
        for (std::size_t i = 0; i < batch.size(); ++i)
          left.push_back({std::u16string(batch[i].GetText()), batch[i].GetKind(), batch[i].nPos});
        ASSERT_EQ(settled, expected) << "iteration " << iter << ", adjacent " << bAdjacent << ", mode " << bKeyPhrase;
        ASSERT_EQ(left, expected) << "iteration " << iter << ", adjacent " << bAdjacent << ", mode " << bKeyPhrase;
      }
    }
  }
}

}  // namespace
}  // namespace lexorin
