// The shape of the trimming tables and the join code-unit sets: how many
// rows of each length, which rows cut less than their affix, and that no
// affix or code unit is listed twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>

#include "analysis/rules/beginning_rules.h"
#include "analysis/rules/ending_rules.h"
#include "analysis/rules/join_char_sets.h"

namespace lexorin {
namespace {

std::map<std::size_t, int> RowsByLength(std::span<const AffixRule> rules) {
  std::map<std::size_t, int> counts;
  for (const AffixRule& r : rules) ++counts[r.strAffix.size()];
  return counts;
}

// The result holds views into the affixes of the rules passed in, not copies, so the table must
// outlive the set. A set also drops order and repeats: a row listed twice would show up once here,
// which is why ExpectWellFormed looks for repeats on its own.
std::set<std::u16string_view> AffixesWhere(std::span<const AffixRule> rules, auto pred) {
  std::set<std::u16string_view> out;
  for (const AffixRule& r : rules)
    if (pred(r)) out.insert(r.strAffix);
  return out;
}

// Checks each row by itself. The insert into seen fails on the second row with the same affix. A
// cut must lie between 0 and the affix length, since a larger one would take text the affix did
// not match. Affix lengths run from 1 to 6 code units.
void ExpectWellFormed(std::span<const AffixRule> rules) {
  std::set<std::u16string_view> seen;
  for (const AffixRule& r : rules) {
    EXPECT_TRUE(seen.insert(r.strAffix).second) << "listed twice, row of length " << r.strAffix.size();
    EXPECT_GE(r.nCut, 0);
    EXPECT_LE(r.nCut, static_cast<int>(r.strAffix.size()));
    EXPECT_GE(r.strAffix.size(), 1u);
    EXPECT_LE(r.strAffix.size(), 6u);
  }
}

TEST(EndingTable, RowCountsAndCuts) {
  EXPECT_EQ(std::size(kEndingRules), 285u);
  // The counts per length add up to the row count above: 20 + 101 + 86 + 66 + 7 + 5 = 285. Adding
  // or removing a row therefore means changing both numbers.
  EXPECT_EQ(RowsByLength(kEndingRules), (std::map<std::size_t, int>{{1, 20}, {2, 101}, {3, 86}, {4, 66}, {5, 7}, {6, 5}}));
  ExpectWellFormed(kEndingRules);

  // Rows with a cut of 0 match but take nothing off. As the longest match decides, such a row
  // keeps a shorter ending from being cut: いで stops a plain で from coming off 泳いで.
  const auto shields = AffixesWhere(kEndingRules, [](const AffixRule& r) { return r.nCut == 0; });
  EXPECT_EQ(shields, (std::set<std::u16string_view>{
                         u"ろが",   u"こし",   u"さし",   u"すし",   u"つし",   u"るし",   u"んし",   u"いで",   u"こで",
                         u"とで",   u"りで",   u"ろで",   u"んで",   u"あと",   u"ごと",   u"ざと",   u"っと",   u"いに",
                         u"うに",   u"しに",   u"ちに",   u"でに",   u"もに",   u"かね",   u"いは",   u"いや",   u"いたら",
                         u"したら", u"ったら", u"とおり", u"おくれ", u"おこれ", u"おそれ", u"おどれ", u"卒中",   u"普及"}));
  EXPECT_EQ(shields.size(), 36u);
  for (std::u16string_view s : shields) EXPECT_TRUE(s.size() == 2 || s.size() == 3);

  // Rows that cut some but not all of their affix. 笑いながら has five units and cuts 3, so 笑い stays;
  // るか cuts 1 and leaves る.
  std::map<std::u16string_view, int> partial;
  for (const AffixRule& r : kEndingRules)
    if (r.nCut != 0 && r.nCut != static_cast<int>(r.strAffix.size())) partial[r.strAffix] = r.nCut;
  EXPECT_EQ(partial, (std::map<std::u16string_view, int>{{u"るか", 1}, {u"いんだ", 2}, {u"笑いながら", 3}}));
}

TEST(BeginningTable, RowCountsAndCuts) {
  EXPECT_EQ(std::size(kBeginningRules), 130u);
  EXPECT_EQ(RowsByLength(kBeginningRules), (std::map<std::size_t, int>{{1, 7}, {2, 47}, {3, 53}, {4, 21}, {6, 2}}));
  ExpectWellFormed(kBeginningRules);
  EXPECT_EQ(AffixesWhere(kBeginningRules, [](const AffixRule& r) { return r.nCut == 0; }),
            (std::set<std::u16string_view>{u"がた", u"でき", u"です", u"のう", u"はっ"}));
  // Unlike the ending table, this one has no partial cuts: a row takes off its whole affix or
  // nothing.
  EXPECT_TRUE(AffixesWhere(kBeginningRules, [](const AffixRule& r) {
                return r.nCut != 0 && r.nCut != static_cast<int>(r.strAffix.size());
              }).empty());
}

// The kanji of each table are exactly the ones it is meant to hold, so a
// look-alike character typed by mistake shows up here.
TEST(AffixTables, KanjiUsed) {
  auto kanji = [](std::span<const AffixRule> rules) {
    std::set<char16_t> out;
    // Only units from 0x4E00 to 0x9FFF are collected, so kana are passed over. The row 卒中, for
    // example, adds 0x5352 and 0x4E2D.
    for (const AffixRule& r : rules)
      for (char16_t u : r.strAffix)
        if (u >= 0x4E00 && u <= 0x9FFF) out.insert(u);
    return out;
  };
  EXPECT_EQ(kanji(kEndingRules),
            (std::set<char16_t>{0x4E0A, 0x4EE5, 0x4E0B, 0x4E2D, 0x5352, 0x4ED6, 0x5185, 0x53CA, 0x666E,
                                0x540C, 0x58EB, 0x5916, 0x6642, 0x7D50, 0x679C, 0x69D8, 0x672A, 0x6E80,
                                0x5358, 0x72EC, 0x7B49, 0x7D04, 0x793E, 0x88FD, 0x81EA, 0x8EAB, 0x7B11}));
  EXPECT_EQ(kanji(kBeginningRules),
            (std::set<char16_t>{0x6642, 0x65E5, 0x4E0A, 0x969B, 0x4ED6, 0x8A18, 0x4EE5, 0x4E0B, 0x524D, 0x5404,
                                0x7A2E, 0x5F53, 0x8A72, 0x660E, 0x7279, 0x7FCC}));
}

TEST(JoinCharSets, SizesAndNoRepeats) {
  // A set keeps one of each unit, so its size equals the array's only when no unit is repeated.
  auto distinct = [](std::span<const char16_t> units) { return std::set<char16_t>(units.begin(), units.end()).size(); };
  EXPECT_EQ(std::size(kHiraganaEndsBeforeKanji), 44u);
  EXPECT_EQ(std::size(kKanjiWordContinuations), 48u);
  EXPECT_EQ(std::size(kCompoundContinuations), 15u);
  EXPECT_EQ(distinct(kHiraganaEndsBeforeKanji), 44u);
  EXPECT_EQ(distinct(kKanjiWordContinuations), 48u);
  EXPECT_EQ(distinct(kCompoundContinuations), 15u);
}

TEST(JoinCharSets, MembershipMatchesTheLists) {
  const CCodeUnitSet set(kKanjiWordContinuations);
  // The counter is wider than the char16_t it stands for: a 16-bit one would wrap from 0xFFFF to 0
  // and the loop would never end. Going through all 65536 values also catches units the set holds
  // but the list lacks.
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    const bool listed = std::ranges::find(kKanjiWordContinuations, static_cast<char16_t>(u)) !=
                        std::end(kKanjiWordContinuations);
    ASSERT_EQ(set.Contains(static_cast<char16_t>(u)), listed) << std::hex << static_cast<unsigned>(u);
  }
}

}  // namespace
}  // namespace lexorin
