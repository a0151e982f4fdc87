// The result list's column orders.
#include "term_sort.h"

#include <algorithm>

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

void SortView(TermView& view, EntryComparator cmp) {
  if (!cmp) return;
  std::sort(view.begin(), view.end(), [cmp](const CTermEntry* a, const CTermEntry* b) { return cmp(a, b) < 0; });
}

}  // namespace lexorin
