// The result list's column orders.
#include "analysis/term_sort.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/prefetch.h"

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

EntryComparator ColumnComparator(SortColumn nSort, bool bReverse) {
  const int nColumn = static_cast<int>(nSort);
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

// Sorting the pointers with the comparator: the order every other way of
// sorting must match. std::sort is deterministic: fed the same sequence and a
// comparison with the same outcomes, it makes the same permutation.
void SortWithComparator(TermView& view, EntryComparator cmp) {
  std::sort(view.begin(), view.end(), [cmp](const CTermEntry* a, const CTermEntry* b) { return cmp(a, b) < 0; });
}

// The kind order compares nothing but the kind, and entries of one kind are
// many, so their order is the one std::sort leaves. The kind and the entry's
// place in the view, packed in one word, stand for the entry: std::sort
// compares the kinds alone and makes the same permutation as on the pointers.
template <bool bReverse>
void SortByKind(TermView& view) {
  std::vector<std::uint64_t> keys(view.size());
  for (std::size_t i = 0; i < view.size(); ++i)
    keys[i] = std::uint64_t{static_cast<std::uint32_t>(view[i]->GetKind()) ^ 0x8000'0000u} << 32 | i;
  std::sort(keys.begin(), keys.end(), [](std::uint64_t a, std::uint64_t b) {
    return bReverse ? (b >> 32) < (a >> 32) : (a >> 32) < (b >> 32);
  });
  const TermView unsorted = view;
  for (std::size_t i = 0; i < keys.size(); ++i) view[i] = unsorted[static_cast<std::uint32_t>(keys[i])];
}

// Four code units of a text from nFirst on, the first in the top bits, zero
// past the end: unequal words order texts as CompareText does.
std::uint64_t PackUnits(const std::u16string& text, std::size_t nFirst) {
  std::uint64_t n = 0;
  for (std::size_t k = nFirst; k < nFirst + 4; ++k) n = (n << 16) | (k < text.size() ? text[k] : 0u);
  return n;
}

// Three words that decide the term, length and frequency orders of most
// pairs of entries: the column's numbers and the first code units of the
// text. Entries equal in all three are given the next twelve code units
// (RefillKeys); past the end of the texts the column's comparator decides.
struct OrderKey {
  std::uint64_t nKey0, nKey1, nKey2;
  const CTermEntry* pEntry;
};

// term: the first twelve code units. length: the length, then the first ten
// code units. frequency: the frequency, the length reversed (longer first),
// then the first eight code units. Signed values are biased to unsigned. The
// words of a descending order are complemented.
template <int nColumn, bool bReverse>
OrderKey MakeOrderKey(const CTermEntry* pEntry) {
  const std::u16string& text = pEntry->GetText();
  const std::uint64_t nLength = static_cast<std::uint32_t>(text.size());
  OrderKey key;
  if constexpr (nColumn == 0) {
    key = {PackUnits(text, 0), PackUnits(text, 4), PackUnits(text, 8), pEntry};
  } else if constexpr (nColumn == 2) {
    key = {nLength << 32 | PackUnits(text, 0) >> 32, PackUnits(text, 2), PackUnits(text, 6), pEntry};
  } else {
    const std::uint64_t nFreq = static_cast<std::uint32_t>(pEntry->GetFreq()) ^ 0x8000'0000u;
    key = {nFreq << 32 | (~nLength & 0xFFFF'FFFFu), PackUnits(text, 0), PackUnits(text, 4), pEntry};
  }
  if constexpr (bReverse) key.nKey0 = ~key.nKey0, key.nKey1 = ~key.nKey1, key.nKey2 = ~key.nKey2;
  return key;
}

// The code units of the texts past those of MakeOrderKey.
template <int nColumn>
constexpr std::size_t kFirstRefill = nColumn == 0 ? 12 : nColumn == 2 ? 10 : 8;

// Gives keys that are equal in all three words the code units nFirst to
// nFirst + 11 of their texts. All those texts agree before nFirst, and in the
// length and frequency orders they have one length. false, with the keys
// left alone, when no text reaches nFirst.
template <bool bReverse>
bool RefillKeys(OrderKey* keys, std::size_t n, std::size_t nFirst) {
  bool bLonger = false;
  for (std::size_t i = 0; i < n && !bLonger; ++i) bLonger = keys[i].pEntry->GetLength() > nFirst;
  if (!bLonger) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const std::u16string& text = keys[i].pEntry->GetText();
    OrderKey& key = keys[i];
    key.nKey0 = PackUnits(text, nFirst);
    key.nKey1 = PackUnits(text, nFirst + 4);
    key.nKey2 = PackUnits(text, nFirst + 8);
    if constexpr (bReverse) key.nKey0 = ~key.nKey0, key.nKey1 = ~key.nKey1, key.nKey2 = ~key.nKey2;
  }
  return true;
}

std::uint8_t KeyByte(const OrderKey& key, int nByte) {
  const std::uint64_t nWord = nByte < 8 ? key.nKey0 : nByte < 16 ? key.nKey1 : key.nKey2;
  return static_cast<std::uint8_t>(nWord >> (56 - 8 * (nByte % 8)));
}

// Most-significant-byte-first radix sort of the n keys at keys, equal in
// their bytes before nByte and with their next code units from nRefill on.
// They stand in spare instead when bInSpare; they end up in keys. Groups of
// few keys, and of equal texts, go to std::sort with the full order, after
// which *pbTie is set if two keys compare equal: equal entries have equal
// keys, so they always share a group.
template <bool bReverse, typename Less>
void RadixSort(OrderKey* keys, OrderKey* spare, bool bInSpare, std::size_t n, int nByte, std::size_t nRefill,
               const Less& less, bool* pbTie) {
  constexpr std::size_t kSmall = 32;
  OrderKey* pFrom = bInSpare ? spare : keys;
  while (n > kSmall) {
    if (nByte == 24) {
      if (!RefillKeys<bReverse>(pFrom, n, nRefill)) break;
      nByte = 0;
      nRefill += 12;
    }
    std::size_t counts[256] = {};
    for (std::size_t i = 0; i < n; ++i) ++counts[KeyByte(pFrom[i], nByte)];
    if (counts[KeyByte(pFrom[0], nByte)] == n) {  // one value: on to the next byte
      ++nByte;
      continue;
    }
    std::size_t starts[256];
    std::size_t nSum = 0;
    for (int d = 0; d < 256; ++d) starts[d] = nSum, nSum += counts[d];
    OrderKey* pTo = bInSpare ? keys : spare;
    for (std::size_t i = 0; i < n; ++i) pTo[starts[KeyByte(pFrom[i], nByte)]++] = pFrom[i];
    // Each group of keys with one value of this byte, on to the next byte.
    // Most values have no keys in a small group: a call for each would cost
    // more than the sorting.
    for (std::size_t d = 0, nStart = 0; d < 256; nStart += counts[d++])
      if (counts[d] != 0)
        RadixSort<bReverse>(keys + nStart, spare + nStart, !bInSpare, counts[d], nByte + 1, nRefill, less, pbTie);
    return;
  }
  std::sort(pFrom, pFrom + n, less);
  for (std::size_t i = 1; i < n; ++i)
    if (!less(pFrom[i - 1], pFrom[i])) *pbTie = true;
  if (bInSpare) std::copy(pFrom, pFrom + n, keys);
}

// For texts that are unique in the view, as those of the term store are, the
// term, length and frequency orders are total: only one order is sorted, and
// any sorting algorithm finds it. Sorts by radix on the keys and returns
// true; when two entries compare equal, returns false and leaves the view
// alone, since only std::sort on the comparator decides their order then.
template <int nColumn, bool bReverse>
bool SortUniqueByOrderKeys(TermView& view) {
  const EntryComparator cmp = ColumnComparator(static_cast<SortColumn>(nColumn), bReverse);
  std::vector<OrderKey> keys(view.size());
  // Entries and texts are fetched a few rows ahead, so that their cache
  // misses overlap.
  constexpr std::size_t kEntryAhead = 16, kTextAhead = 8;
  const std::size_t n = view.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kEntryAhead < n) PrefetchForRead(view[i + kEntryAhead]);
    if (i + kTextAhead < n) PrefetchForRead(view[i + kTextAhead]->GetText().data());
    keys[i] = MakeOrderKey<nColumn, bReverse>(view[i]);
  }
  // Within a group of the radix sort all keys hold the same code units, so
  // their words order them as the column does until they are equal.
  auto less = [cmp](const OrderKey& a, const OrderKey& b) {
    if (a.nKey0 != b.nKey0) return a.nKey0 < b.nKey0;
    if (a.nKey1 != b.nKey1) return a.nKey1 < b.nKey1;
    if (a.nKey2 != b.nKey2) return a.nKey2 < b.nKey2;
    return cmp(a.pEntry, b.pEntry) < 0;
  };
  std::vector<OrderKey> spare(keys.size());
  bool bTie = false;
  RadixSort<bReverse>(keys.data(), spare.data(), false, keys.size(), 0, kFirstRefill<nColumn>, less, &bTie);
  if (bTie) return false;
  for (std::size_t i = 0; i < keys.size(); ++i) view[i] = keys[i].pEntry;
  return true;
}

template <int nColumn, bool bReverse>
void SortColumnKeys(TermView& view) {
  if constexpr (nColumn == 1) {
    SortByKind<bReverse>(view);
  } else {
    if (!SortUniqueByOrderKeys<nColumn, bReverse>(view))
      SortWithComparator(view, ColumnComparator(static_cast<SortColumn>(nColumn), bReverse));
  }
}

template <int nColumn>
bool SortByColumn(TermView& view, EntryComparator cmp) {
  if (cmp == ColumnComparator(static_cast<SortColumn>(nColumn), false)) return SortColumnKeys<nColumn, false>(view), true;
  if (cmp == ColumnComparator(static_cast<SortColumn>(nColumn), true)) return SortColumnKeys<nColumn, true>(view), true;
  return false;
}

}  // namespace

void SortView(TermView& view, EntryComparator cmp) {
  if (!cmp) return;
  if (SortByColumn<0>(view, cmp) || SortByColumn<1>(view, cmp) || SortByColumn<2>(view, cmp) || SortByColumn<3>(view, cmp))
    return;
  SortWithComparator(view, cmp);
}

}  // namespace lexorin
