// The result list's column orders.
#include "term_sort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lexorin {
namespace {

template <typename T>
int Sign(T a, T b) {
  return (a > b) - (a < b);
}

// char16_t compares as an unsigned 16-bit value, and a prefix sorts first.
int CompareText(const CTermEntry* a, const CTermEntry* b) {
  const int n = a->GetText().compare(b->GetText());
  return Sign(n, 0);
}
int CompareLength(const CTermEntry* a, const CTermEntry* b) { return Sign(a->GetLength(), b->GetLength()); }
int CompareFreq(const CTermEntry* a, const CTermEntry* b) { return Sign(a->GetFreq(), b->GetFreq()); }

}  // namespace

int CompareTermAsc(const CTermEntry* a, const CTermEntry* b) {
  if (int n = CompareText(a, b)) return n;
  if (int n = CompareLength(a, b)) return n;
  return CompareFreq(a, b);
}

int CompareKindAsc(const CTermEntry* a, const CTermEntry* b) { return Sign(a->GetKind(), b->GetKind()); }

int CompareLengthAsc(const CTermEntry* a, const CTermEntry* b) {
  if (int n = CompareLength(a, b)) return n;
  if (int n = CompareText(a, b)) return n;
  return -CompareFreq(a, b);  // more frequent first
}

int CompareFreqAsc(const CTermEntry* a, const CTermEntry* b) {
  if (int n = CompareFreq(a, b)) return n;
  if (int n = CompareLength(a, b)) return -n;  // longer first
  return CompareText(a, b);
}

// Each descending order is the exact reverse of its ascending one.
int CompareTermDesc(const CTermEntry* a, const CTermEntry* b) { return CompareTermAsc(b, a); }
int CompareKindDesc(const CTermEntry* a, const CTermEntry* b) { return CompareKindAsc(b, a); }
int CompareLengthDesc(const CTermEntry* a, const CTermEntry* b) { return CompareLengthAsc(b, a); }
int CompareFreqDesc(const CTermEntry* a, const CTermEntry* b) { return CompareFreqAsc(b, a); }

EntryComparator ColumnComparator(int nColumn, bool bReverse) {
  static constexpr EntryComparator kComparators[4][2] = {
      {CompareTermAsc, CompareTermDesc},
      {CompareKindAsc, CompareKindDesc},
      {CompareLengthAsc, CompareLengthDesc},
      {CompareFreqAsc, CompareFreqDesc},
  };
  if (nColumn < 0 || nColumn > 3) return nullptr;
  return kComparators[nColumn][bReverse ? 1 : 0];
}

namespace {

// What the column orders read of an entry, copied beside its pointer so that
// most comparisons touch neither the entry nor its text. The two prefix words
// hold the first eight code units, the first in the top bits, zero past the
// end: when they differ they order the texts as CompareText does (a shorter
// text is zero-padded, and a prefix sorts first); when equal, the texts are
// compared in full.
struct SortKey {
  std::uint64_t prefix;
  std::uint64_t prefix2;  // code units four to seven
  std::uint32_t length;
  std::int32_t freq;
  std::int32_t kind;
  CTermEntry* pEntry;
};

SortKey MakeSortKey(CTermEntry* pEntry) {
  const std::u16string& text = pEntry->GetText();
  std::uint64_t prefix = 0;
  std::uint64_t prefix2 = 0;
  for (std::size_t k = 0; k < 4; ++k) prefix = (prefix << 16) | (k < text.size() ? text[k] : 0u);
  for (std::size_t k = 4; k < 8; ++k) prefix2 = (prefix2 << 16) | (k < text.size() ? text[k] : 0u);
  return {prefix, prefix2, pEntry->GetLength(), pEntry->GetFreq(), pEntry->GetKind(), pEntry};
}

int CompareTextKey(const SortKey& a, const SortKey& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2 ? -1 : 1;
  return CompareText(a.pEntry, b.pEntry);
}

// The ascending order of a column on keys, with the sign of the column's
// comparator on the entries.
template <int nColumn>
int CompareKeys(const SortKey& a, const SortKey& b) {
  if constexpr (nColumn == 0) {
    if (int n = CompareTextKey(a, b)) return n;
    if (int n = Sign(a.length, b.length)) return n;
    return Sign(a.freq, b.freq);
  } else if constexpr (nColumn == 1) {
    return Sign(a.kind, b.kind);
  } else if constexpr (nColumn == 2) {
    if (int n = Sign(a.length, b.length)) return n;
    if (int n = CompareTextKey(a, b)) return n;
    return -Sign(a.freq, b.freq);
  } else {
    if (int n = Sign(a.freq, b.freq)) return n;
    if (int n = Sign(a.length, b.length)) return -n;
    return CompareTextKey(a, b);
  }
}

// std::sort is deterministic: fed the same sequence and a comparison with
// the same outcomes, it makes the same permutation. Sorting the keys thus
// leaves the view exactly as sorting the pointers with the comparator would.
template <int nColumn, bool bReverse>
void SortByKeys(TermView& view) {
  std::vector<SortKey> keys;
  keys.reserve(view.size());
  for (CTermEntry* pEntry : view) keys.push_back(MakeSortKey(pEntry));
  std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
    return (bReverse ? CompareKeys<nColumn>(b, a) : CompareKeys<nColumn>(a, b)) < 0;
  });
  for (std::size_t i = 0; i < keys.size(); ++i) view[i] = keys[i].pEntry;
}

template <int nColumn>
bool SortColumn(TermView& view, EntryComparator cmp) {
  if (cmp == ColumnComparator(nColumn, false)) return SortByKeys<nColumn, false>(view), true;
  if (cmp == ColumnComparator(nColumn, true)) return SortByKeys<nColumn, true>(view), true;
  return false;
}

}  // namespace

void SortView(TermView& view, EntryComparator cmp) {
  if (!cmp) return;
  if (SortColumn<0>(view, cmp) || SortColumn<1>(view, cmp) || SortColumn<2>(view, cmp) || SortColumn<3>(view, cmp))
    return;
  std::sort(view.begin(), view.end(), [cmp](const CTermEntry* a, const CTermEntry* b) { return cmp(a, b) < 0; });
}

}  // namespace lexorin
