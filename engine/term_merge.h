// The last step of the analysis: drop unwanted candidates and merge the
// candidates of equal text into one entry per text.
#pragma once

#include "term_engine.h"

namespace lexorin {

// Whether the duplicate merge drops an entry: kinds CC_OTHER, CC_HALF_DIGIT
// and CC_FULL_DIGIT, texts shorter than two code units, and hiragana entries
// of frequency 1 (at merge time, every hiragana entry).
bool IsDroppedCandidate(const CTermEntry& entry) noexcept;

// Merges a store in text order, one occurrence per entry, into one entry per
// distinct text. The first surviving candidate of a text represents it and
// keeps its kind; later ones add their occurrence and are destroyed. The
// result lists the representatives in the order of their first occurrence.
void MergeDuplicates(TermStore& store);

}  // namespace lexorin
