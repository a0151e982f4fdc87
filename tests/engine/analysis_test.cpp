// Whole analyses where joining and trimming shape the result, in both modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store_rows.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

using testing::Analyze;
using testing::Escaped;
using testing::Term;


struct AnalysisCase {
  std::u16string text;
  std::vector<Term> keyword;    // the store in keyword mode, in store order
  std::vector<Term> keyPhrase;  // the same in key-phrase mode
};

TEST(Analyze, JoiningAndTrimmingInBothModes) {
  const AnalysisCase cases[] = {
      {u"テキスト解析ツール",
       {{u"テキスト解析", 13, {0}}, {u"ツール", 11, {6}}},
       {{u"テキスト解析ツール", 13, {0}}}},
      // Key-phrase mode joins この to 問題 (kind 12), and prefix trimming takes it off again.
      {u"この問題", {{u"問題", 12, {2}}}, {{u"問題", 12, {2}}}},
      {u"ほぼ完成", {{u"完成", 12, {2}}}, {{u"ほぼ完成", 13, {0}}}},
      // が comes off the compound 問題が, which stays kind 13.
      {u"問題が多い", {{u"問題", 13, {0}}, {u"多い", 13, {3}}}, {{u"問題が多い", 13, {0}}}},
      {u"高タンパク質", {{u"高タンパク質", 13, {0}}}, {{u"高タンパク質", 13, {0}}}},
      {u"ＤＮＡ鑑定とＤＮＡ鑑定", {{u"ＤＮＡ鑑定", 13, {0, 6}}}, {{u"ＤＮＡ鑑定", 13, {0, 6}}}},
      {u"解析する", {{u"解析する", 13, {0}}}, {{u"解析する", 13, {0}}}},
      {u"泳いで", {{u"泳いで", 13, {0}}}, {{u"泳いで", 13, {0}}}},  // いで shields
      {u"研究のためのもの", {{u"研究", 12, {0}}}, {{u"研究", 12, {0}}}},
      {u"データを", {{u"データ", 11, {0}}}, {{u"データ", 13, {0}}}},
      // Numbers are no terms of their own; letters with a version are.
      {u"3.14", {}, {}},
      {u"1, 2", {}, {}},
      {u"Lexorin 2", {{u"Lexorin 2", 7, {0}}}, {{u"Lexorin 2", 7, {0}}}},
      {u"v2.1", {{u"v2", 7, {0}}}, {{u"v2", 7, {0}}}},
      // A lone お moves onto the kanji; in key-phrase mode the empty entry it
      // leaves joins it, which makes it a compound.
      {u"、お茶", {{u"お茶", 12, {1}}}, {{u"お茶", 13, {1}}}},
      // After katakana the empty entry joins the katakana word instead, and
      // the key-phrase join then adds お茶.
      {u"データお茶", {{u"データ", 11, {0}}, {u"お茶", 12, {3}}}, {{u"データお茶", 13, {0}}}},
      // The key-phrase join does not look at これは本当なん again, so 毛糸
      // stays apart although it begins with 毛.
      {u"これは本当なん毛糸",
       {{u"本当", 13, {3}}, {u"毛糸", 12, {7}}},
       {{u"これは本当", 13, {0}}, {u"毛糸", 12, {7}}}},
  };
  for (const AnalysisCase& c : cases) {
    EXPECT_EQ(Analyze(c.text, 0), c.keyword) << Escaped(c.text) << ", keyword";
    EXPECT_EQ(Analyze(c.text, 1), c.keyPhrase) << Escaped(c.text) << ", key-phrase";
  }
}

}  // namespace
}  // namespace lexorin
