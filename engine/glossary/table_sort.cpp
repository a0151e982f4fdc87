/*
 * Sorts a term table's rows in place by one column. Columns other than the term's text are read as
 * doubles, so one numeric comparison serves them all. The text is compared on its own, and it also
 * settles ties between equal numbers.
 */
#include "glossary/table_sort.h"

#include <algorithm>
#include <compare>

namespace lexorin {
namespace {

// The row's value in the column; the term's text compares apart.
double ValueOf(const TermRow& row, TableColumn nColumn) {
  switch (nColumn) {
    case TableColumn::kKind: return row.pEntry->GetKind();
    case TableColumn::kLength: return static_cast<double>(row.pEntry->GetLength());
    case TableColumn::kFreq: return row.pEntry->GetFreq();
    case TableColumn::kDocs: return static_cast<double>(row.nDocs);
    case TableColumn::kRefFreq: return static_cast<double>(row.keyness.nRefFreq);
    case TableColumn::kLogLikelihood: return row.keyness.dLogLikelihood;
    case TableColumn::kLogRatio: return row.keyness.dLogRatio;
    case TableColumn::kKnown: return row.bKnown ? 1 : 0;
    case TableColumn::kTerm: break;
  }
  // SortTableRows compares kTerm as text before it asks for any value, so this 0 orders nothing.
  return 0;
}

}  // namespace

void SortTableRows(TermTable& table, TableColumn nColumn, bool bDescending) {
  std::sort(table.lstRows.begin(), table.lstRows.end(), [&](const TermRow& a, const TermRow& b) {
    if (nColumn == TableColumn::kTerm) {
      const auto order = a.pEntry->GetText() <=> b.pEntry->GetText();
      return bDescending ? order > 0 : order < 0;
    }
    const double x = ValueOf(a, nColumn), y = ValueOf(b, nColumn);
    // Equal values fall through to the text: freqs 5, 9, 5 sorted descending give the 9 first,
    // then the two 5s in ascending term order.
    if (x != y) return bDescending ? x > y : x < y;
    return a.pEntry->GetText() < b.pEntry->GetText();
  });
}

}  // namespace lexorin
