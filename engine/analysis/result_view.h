// The result list's filter, rule and sort settings as a front end holds
// them, with the state they have right after an analysis, and building the
// engine's views from them.
#pragma once

#include <string>

#include "analysis/term_engine.h"

namespace lexorin {

// The filter, rule and sort controls right after an analysis: the tool's
// and the Python module's defaults.
struct ViewSettings {
  std::u16string strFilter;               // the filter text
  MatchMode nMatch = MATCH_PARTIAL;       // how the filter text matches
  int nLengthMode = BOUND_MIN;            // at least 3 code units by default
  int nLengthBound = 3;
  int nFreqMode = BOUND_NONE;             // no frequency bound
  int nFreqBound = 0;
  bool bAlnumRule = true;                 // the two exclusion rules on
  bool bHiraganaRule = true;
  int nSortColumn = 2;                    // 0 term, 1 kind, 2 length, 3 freq (the tool adds keyness)
  bool bReverse = false;
};

// Which views a caller reads in the chosen order.
enum class SortedViews {
  kFilteredAndShown,  // both, as the result window keeps them (export reads the filtered view)
  kShownOnly,         // the displayed view; the filtered one may stay in store order
};

// Copies the filter and rule settings into the engine.
void ApplyViewSettings(CTermEngine& engine, const ViewSettings& view);

// Copies the settings into the engine and rebuilds its filtered view
// (sorted) and its displayed view, as the result window does after an
// analysis and a column click. With kShownOnly and an order that is total on
// a store (every column but the kind), only the displayed entries are
// sorted: the same order, as the displayed view is the filtered one minus
// the excluded entries, for a fraction of the work.
void BuildResultView(CTermEngine& engine, const ViewSettings& view,
                     SortedViews sorted = SortedViews::kFilteredAndShown);

}  // namespace lexorin
