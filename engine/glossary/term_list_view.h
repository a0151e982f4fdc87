// The result list's filter and exclusion rules applied to a term list that
// is not an engine's store: a store folded by blank_folding.h, or a corpus's
// store. The settings are an engine's (its filter fields and its two rules,
// as the front ends set them), and the tests are the engine's own
// (MatchesFilter, PassesAlnumRule, PassesHiraganaRule), so the rules are
// stated once, in term_engine.h. Sorting is term_sort.h's SortView, or
// keyness.h's SortByKeyness.
//
// As the result window does it:
//   TermView filtered = FilterTerms(settings, MATCH_PARTIAL, corpus.m_lstTerms);
//   SortView(filtered, ColumnComparator(nColumn, bReverse));
//   TermView shown = ExcludeTerms(settings, filtered);
#pragma once

#include "glossary/known_terms.h"
#include "analysis/term_engine.h"

namespace lexorin {

// The entries of terms that pass the string, length and frequency filter,
// in list order (the rule of CTermEngine::ApplyFilter).
TermView FilterTerms(const CTermEngine& settings, MatchMode nMode, const TermStore& terms);

// The entries of view that no active exclusion rule excludes, in the same
// order (the rule of CTermEngine::ApplyExclusions).
TermView ExcludeTerms(const CTermEngine& settings, const TermView& view);

// Removes the entries whose term is known, keeping the order.
void HideKnown(TermView& view, const CKnownTerms& known);

}  // namespace lexorin
