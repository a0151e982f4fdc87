// Ordering a term table's rows by any of its columns, for a list that sorts
// by every column it shows. The orders the tool's --sort names (term, kind,
// length, freq, keyness) are BuildTermTable's (glossary_table.h), so that an
// export equals the tool's; the others are these.
#pragma once

#include "glossary/term_table.h"

namespace lexorin {

// A term table's columns, as a list shows them.
enum class TableColumn { kTerm, kKind, kLength, kFreq, kDocs, kRefFreq, kLogLikelihood, kLogRatio, kKnown };

// Sorts the rows by the column's value, ascending or descending; rows of
// equal value by term (code units ascending) in either direction, so the
// order never depends on the order before.
void SortTableRows(TermTable& table, TableColumn nColumn, bool bDescending);

}  // namespace lexorin
