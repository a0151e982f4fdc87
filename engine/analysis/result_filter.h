// The string, length and frequency filter of the result list, on any term
// list: an engine's store (CTermEngine::ApplyFilter), a store folded by
// glossary/blank_folding.h, a corpus's store.
#pragma once

#include <string_view>

#include "analysis/term_entry.h"
#include "analysis/view_settings.h"

namespace lexorin {

// Tests one entry's length, frequency and text against the settings.
bool MatchesFilter(const ViewSettings& settings, unsigned nLength, int nFreq, std::u16string_view strText);

// The entries of terms that pass, appended to view in list order.
void AppendFiltered(const ViewSettings& settings, const TermStore& terms, TermView& view);

// The same as a new view.
TermView FilterTerms(const ViewSettings& settings, const TermStore& terms);

}  // namespace lexorin
