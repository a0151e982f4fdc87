// Known terms taken out of a term list, as the glossary table does it after
// the filter (analysis/result_filter.h), the sort (analysis/term_sort.h or
// keyness.h) and the two rules (analysis/exclusion_rules.h).
#pragma once

#include "analysis/term_entry.h"
#include "glossary/known_terms.h"

namespace lexorin {

// Removes the entries whose term is known, keeping the order.
void HideKnown(TermView& view, const CKnownTerms& known);

}  // namespace lexorin
