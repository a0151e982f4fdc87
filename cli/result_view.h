// Building the shown terms from the command line's filter, rule and sort options.
#pragma once

#include "cli_options.h"
#include "analysis/term_engine.h"

namespace lexorin::cli {

// Which views a command reads in the chosen order.
enum class SortedViews {
  kFilteredAndShown,  // both, as the result window keeps them (export reads the filtered view)
  kShownOnly,         // the displayed view; the filtered one may stay in store order
};

// Copies the filter and rule options into the engine's settings.
void ApplyViewSettings(CTermEngine& engine, const ViewOptions& view);

// Copies the options into the engine's settings and rebuilds its filtered
// view (sorted) and its displayed view, as the result window does after an
// analysis and a column click. With kShownOnly and an order that is total on
// a store (every column but the kind), only the displayed entries are
// sorted: the same order, as the displayed view is the filtered one minus
// the excluded entries, for a fraction of the work.
void BuildResultView(CTermEngine& engine, const ViewOptions& view,
                     SortedViews sorted = SortedViews::kFilteredAndShown);

// The index of the displayed entry with exactly this text, or -1.
int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm);

}  // namespace lexorin::cli
