// Building the engine's views from the result list's settings
// (view_settings.h), sorted.
#pragma once

#include "analysis/term_engine.h"
#include "analysis/view_settings.h"

namespace lexorin {

// Which views a caller reads in the chosen order.
enum class SortedViews {
  kFilteredAndShown,  // both, as the result window keeps them (export reads the filtered view)
  kShownOnly,         // the displayed view; the filtered one may stay in store order
};

// Rebuilds the engine's filtered view (sorted) and its displayed view from
// the settings, as the result window does after an analysis and a column
// click. Keyness and none leave the store's order (an engine has no
// reference). With kShownOnly and an order that is total on a store (every
// column but the kind), only the displayed entries are sorted: the same
// order, as the displayed view is the filtered one minus the excluded
// entries, for a fraction of the work.
void BuildResultView(CTermEngine& engine, const ViewSettings& view,
                     SortedViews sorted = SortedViews::kFilteredAndShown);

}  // namespace lexorin
