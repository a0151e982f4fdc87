#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/term_sort.h"

namespace lexorin {
namespace {

CTermEntry Entry(std::u16string text, int freq, int kind = CC_KANJI) {
  CTermEntry e;
  e.SetText(text);
  e.SetFreq(freq);
  e.SetKind(kind);
  return e;
}

int Sign(int n) { return (n > 0) - (n < 0); }

// For each comparator, pairs (a, b) with the sign of Asc(a, b): the key order
// shows in which key decides. Desc must give the opposite sign on every pair.
TEST(Comparators, KeyOrderTable) {
  struct Case {
    EntryComparator asc, desc;
    CTermEntry a, b;
    int sign;
  } cases[] = {
      {CompareTermAsc, CompareTermDesc, Entry(u"ab", 9), Entry(u"b", 1), -1},     // text first
      {CompareTermAsc, CompareTermDesc, Entry(u"ab", 9), Entry(u"abc", 1), -1},   // a prefix first
      {CompareTermAsc, CompareTermDesc, Entry(u"Z", 1), Entry(u"a", 1), -1},      // no case folding
      {CompareTermAsc, CompareTermDesc, Entry(u"\uFF21", 1), Entry(u"\U0001F600", 1), 1},  // unsigned code units
      {CompareTermAsc, CompareTermDesc, Entry(u"x", 2), Entry(u"x", 3), -1},      // then frequency
      {CompareTermAsc, CompareTermDesc, Entry(u"x", 3), Entry(u"x", 3), 0},
      {CompareKindAsc, CompareKindDesc, Entry(u"z", 1, 11), Entry(u"a", 9, 12), -1},
      {CompareKindAsc, CompareKindDesc, Entry(u"z", 1, 12), Entry(u"a", 9, 12), 0},  // kind only
      {CompareLengthAsc, CompareLengthDesc, Entry(u"zz", 1), Entry(u"aaa", 9), -1},  // length first
      {CompareLengthAsc, CompareLengthDesc, Entry(u"ab", 1), Entry(u"ac", 9), -1},   // then text
      {CompareLengthAsc, CompareLengthDesc, Entry(u"ab", 5), Entry(u"ab", 2), -1},   // then frequency descending
      {CompareLengthAsc, CompareLengthDesc, Entry(u"ab", 5), Entry(u"ab", 5), 0},
      {CompareFreqAsc, CompareFreqDesc, Entry(u"aaaa", 1), Entry(u"a", 2), -1},     // frequency first
      {CompareFreqAsc, CompareFreqDesc, Entry(u"zzz", 2), Entry(u"aa", 2), -1},     // then longer first
      {CompareFreqAsc, CompareFreqDesc, Entry(u"ab", 2), Entry(u"ac", 2), -1},      // then text
      {CompareFreqAsc, CompareFreqDesc, Entry(u"ab", -1), Entry(u"ab", 0), -1},     // signed frequency
  };
  for (const Case& c : cases) {
    const int n = &c - cases;
    EXPECT_EQ(Sign(c.asc(&c.a, &c.b)), c.sign) << "case #" << n;
    EXPECT_EQ(Sign(c.asc(&c.b, &c.a)), -c.sign) << "case #" << n;
    EXPECT_EQ(Sign(c.desc(&c.a, &c.b)), -c.sign) << "case #" << n;
    EXPECT_EQ(Sign(c.desc(&c.b, &c.a)), c.sign) << "case #" << n;
  }
}

TEST(ColumnComparator, ColumnsInListOrder) {
  const EntryComparator expected[4][2] = {{CompareTermAsc, CompareTermDesc},
                                          {CompareKindAsc, CompareKindDesc},
                                          {CompareLengthAsc, CompareLengthDesc},
                                          {CompareFreqAsc, CompareFreqDesc}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(ColumnComparator(static_cast<SortColumn>(c), false), expected[c][0]);
    EXPECT_EQ(ColumnComparator(static_cast<SortColumn>(c), true), expected[c][1]);
  }
  EXPECT_EQ(ColumnComparator(SortColumn::kKeyness, false), nullptr);
  EXPECT_EQ(ColumnComparator(SortColumn::kNone, true), nullptr);
  EXPECT_EQ(ColumnComparator(static_cast<SortColumn>(-1), true), nullptr);
}

TEST(SortView, SortsPointersInPlace) {
  std::vector<CTermEntry> store = {Entry(u"bb", 1), Entry(u"a", 3), Entry(u"ccc", 2), Entry(u"aa", 3), Entry(u"ab", 2)};
  TermView view;
  for (CTermEntry& e : store) view.push_back(&e);
  auto texts = [&view] {
    std::vector<std::u16string> out;
    for (const CTermEntry* e : view) out.push_back(e->GetText());
    return out;
  };
  SortView(view, CompareLengthAsc);
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"a", u"aa", u"ab", u"bb", u"ccc"}));
  SortView(view, CompareFreqDesc);
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"a", u"aa", u"ab", u"ccc", u"bb"}));
  SortView(view, CompareFreqAsc);
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"bb", u"ccc", u"ab", u"aa", u"a"}));
  SortView(view, CompareTermDesc);
  EXPECT_EQ(texts(), (std::vector<std::u16string>{u"ccc", u"bb", u"ab", u"aa", u"a"}));
  EXPECT_EQ(store[0].GetText(), u"bb");  // the store itself is untouched
}

// Code units for random texts: U+0000 and units above U+7FFF included.
const std::u16string kSortUnits(u"a\u0000\u30A2\uFFFF\u8000", 5);  // U+0000 needs the length

std::u16string RandomSortText(std::mt19937& rng, std::size_t n) {
  std::u16string text(n, u'a');
  for (char16_t& u : text) u = kSortUnits[rng() % kSortUnits.size()];
  return text;
}

// SortView gives, for every column and direction, the permutation std::sort
// makes of the store with the column's comparator.
void ExpectComparatorOrder(std::vector<CTermEntry>& store) {
  TermView original;
  for (CTermEntry& e : store) original.push_back(&e);
  for (int c = 0; c < 4; ++c) {
    for (bool bReverse : {false, true}) {
      const EntryComparator cmp = ColumnComparator(static_cast<SortColumn>(c), bReverse);
      TermView expected = original;
      std::sort(expected.begin(), expected.end(), [cmp](const CTermEntry* a, const CTermEntry* b) { return cmp(a, b) < 0; });
      TermView view = original;
      SortView(view, cmp);
      EXPECT_EQ(view, expected) << "column " << c << (bReverse ? " descending" : " ascending");
    }
  }
}

// SortView must leave exactly the permutation std::sort makes with the
// comparator, ties of the kind order included. Texts share long prefixes, are
// prefixes of each other, hold U+0000 and code units above U+7FFF.
TEST(SortView, SameOrderAsSortingWithTheComparator) {
  std::mt19937 rng(7);
  for (const std::size_t nEntries : {std::size_t{3000}, std::size_t{20000}}) {
    std::vector<CTermEntry> store;
    for (std::size_t i = 0; i < nEntries; ++i) {
      const std::u16string text = RandomSortText(rng, 1 + rng() % 11);
      store.push_back(Entry(text, static_cast<int>(rng() % 5) - 1, static_cast<int>(rng() % 4) + 10));
    }
    ExpectComparatorOrder(store);
  }
}

// Texts unique in the view, as in the term store, take another way through
// SortView that must end in the same order. Many texts share stems longer
// than the parts of a text that the sort looks at first, and lengths, kinds
// and frequencies repeat.
TEST(SortView, SameOrderForUniqueTexts) {
  std::mt19937 rng(11);
  auto randomText = [&rng](std::size_t n) { return RandomSortText(rng, n); };
  const std::u16string stems[] = {u"", randomText(9), randomText(10), randomText(23), randomText(31)};
  for (const std::size_t nEntries : {std::size_t{4000}, std::size_t{20000}}) {
    std::set<std::u16string> texts;
    while (texts.size() < nEntries) texts.insert(stems[rng() % std::size(stems)] + randomText(1 + rng() % 12));
    std::vector<CTermEntry> store;
    for (const std::u16string& text : texts)
      store.push_back(Entry(text, static_cast<int>(rng() % 5) - 1, static_cast<int>(rng() % 4) + 10));
    std::shuffle(store.begin(), store.end(), rng);
    ExpectComparatorOrder(store);
  }
}

}  // namespace
}  // namespace lexorin
