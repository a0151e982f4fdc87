// TrimSuffix: one ending per call, by longest match over the ending table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Escaped;

struct SuffixCase {
  std::u16string text;
  std::vector<std::u16string> steps;  // the text after each call that returns 1
};

// Calls TrimSuffix until it returns 0 and checks every step; the position
// and kind never change.
void ExpectSuffixSteps(const SuffixCase& c) {
  CTermEngine engine;
  CTermEntry e;
  e.SetText(c.text);
  e.SetKind(TK_COMPOUND);
  e.SetOccurrence(TermOccurrence{7});
  std::size_t nStep = 0;
  while (engine.TrimSuffix(&e)) {
    ASSERT_LT(nStep, c.steps.size()) << "too many calls return 1 for " << Escaped(c.text);
    EXPECT_EQ(e.GetText(), c.steps[nStep]) << Escaped(c.text) << ", call " << nStep + 1 << " gave " << Escaped(e.GetText());
    ++nStep;
  }
  EXPECT_EQ(nStep, c.steps.size()) << Escaped(c.text);
  EXPECT_EQ(e.GetText(), c.steps.empty() ? c.text : c.steps.back());
  EXPECT_EQ(e.GetKind(), TK_COMPOUND);
  EXPECT_EQ(e.m_arrOccur[0].nPos, 7);
}

TEST(TrimSuffix, EndingsComeOffOneByOne) {
  const SuffixCase cases[] = {
      {u"", {}},
      {u"の", {u""}},
      {u"研究のためのもの", {u"研究のための", u"研究のため", u"研究の", u"研究"}},
      {u"問題ではないのです", {u"問題ではない"}},  // neither ではない nor ない is an ending
      {u"表示されるようになった", {u"表示される"}},
      {u"わけではない", {u""}},
      {u"本わけではない", {u"本"}},
      {u"そのあとで", {u"その", u""}},
      {u"コンピュータ\u3000", {u"コンピュータ"}},
      {u"項目・", {u"項目"}},
  };
  for (const SuffixCase& c : cases) ExpectSuffixSteps(c);
}

// The longest matching row decides, even when a shorter one would cut more.
TEST(TrimSuffix, LongestRowDecides) {
  const SuffixCase cases[] = {
      {u"笑いながら", {u"笑い"}},  // 笑いながら cuts only ながら
      {u"思いながら", {u"思"}},    // いながら
      {u"歩きながら", {u"歩き"}},  // ながら
      {u"考えるか", {u"考える"}},  // るか cuts only か
      {u"来ないんだ", {u"来ない"}},  // いんだ cuts only んだ
      {u"日本語で", {u"日本語"}},
      {u"彼や", {u"彼"}},
      {u"寿司し", {u"寿司"}},
      {u"ここで", {u""}},  // ここで, not こで (which shields)
  };
  for (const SuffixCase& c : cases) ExpectSuffixSteps(c);
}

TEST(TrimSuffix, ShieldingRowsKeepTheText) {
  for (const char16_t* text : {u"泳いで", u"いや", u"すし", u"ところが", u"いたら", u"卒中", u"普及", u"彼とで"})
    ExpectSuffixSteps({text, {}});
}

TEST(TrimSuffix, KanjiEndings) {
  const SuffixCase cases[] = {
      {u"契約", {u"契"}},         {u"地上", {u"地"}},         {u"使用中", {u"使用"}},
      {u"東京都内", {u"東京都"}}, {u"データ等", {u"データ"}}, {u"二つ以上", {u"二つ"}},
      {u"以内", {u""}},           {u"検査その結果", {u"検査"}},
      {u"検査の結果", {}},  // only あの/この/その/どの結果 are rows, and 果 alone is none
  };
  for (const SuffixCase& c : cases) ExpectSuffixSteps(c);
}

TEST(TrimSuffix, NoRowNoChange) {
  for (const char16_t* text : {u"ABC", u"2004年", u"お茶", u"田中さん", u"データベース", u"\n"})
    ExpectSuffixSteps({text, {}});
}

}  // namespace
}  // namespace lexorin
