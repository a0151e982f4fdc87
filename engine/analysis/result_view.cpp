#include "analysis/result_view.h"

#include "analysis/term_sort.h"

namespace lexorin {

void BuildResultView(CTermEngine& engine, const ViewSettings& view, SortedViews sorted) {
  engine.ApplyFilter(view);
  const EntryComparator cmp = ColumnComparator(view.nSort, view.bReverse);
  // Store texts are unique, so every column's order but the kind's ranks
  // any two entries apart; entries of one kind stay in the order sorting
  // the whole filtered view leaves them.
  if (sorted == SortedViews::kShownOnly && view.nSort != SortColumn::kKind) {
    engine.ApplyExclusions(view);
    if (cmp) SortView(engine.m_arrDisplayed, cmp);
    return;
  }
  if (cmp) SortView(engine.m_arrFiltered, cmp);
  engine.ApplyExclusions(view);
}

}  // namespace lexorin
