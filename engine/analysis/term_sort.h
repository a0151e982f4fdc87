// Orders of the result list's columns, shared by the GUI and the command-line tool.
#pragma once

#include <cstddef>

#include "analysis/term_entry.h"
#include "analysis/view_settings.h"

namespace lexorin {

// Each returns negative, zero or positive. Texts compare code unit by code
// unit as unsigned 16-bit values, a prefix first; lengths unsigned; kinds and
// frequencies signed. The Desc form of each is its exact reverse.
int CompareTermAsc(const CTermEntry* a, const CTermEntry* b);    // text, length, frequency
int CompareTermDesc(const CTermEntry* a, const CTermEntry* b);
int CompareKindAsc(const CTermEntry* a, const CTermEntry* b);    // kind only
int CompareKindDesc(const CTermEntry* a, const CTermEntry* b);
int CompareLengthAsc(const CTermEntry* a, const CTermEntry* b);  // length, text, frequency descending
int CompareLengthDesc(const CTermEntry* a, const CTermEntry* b);
int CompareFreqAsc(const CTermEntry* a, const CTermEntry* b);    // frequency, length descending, text
int CompareFreqDesc(const CTermEntry* a, const CTermEntry* b);

using EntryComparator = int (*)(const CTermEntry*, const CTermEntry*);

// The comparator of a list column (term, kind, length, frequency): the base
// order, or its exact reverse. nullptr for keyness, none or any other value.
EntryComparator ColumnComparator(SortColumn nColumn, bool bReverse);

// Sorts a view in place (unstable) by a comparator.
void SortView(TermView& view, EntryComparator cmp);

}  // namespace lexorin
