#include "analysis/result_view.h"

#include "analysis/term_sort.h"

namespace lexorin {

void ApplyViewSettings(CTermEngine& engine, const ViewSettings& view) {
  engine.m_strFilter = view.strFilter;
  engine.m_nLengthMode = view.nLengthMode;
  engine.m_nLengthBound = view.nLengthBound;
  engine.m_nFreqMode = view.nFreqMode;
  engine.m_nFreqBound = view.nFreqBound;
  engine.m_bUseAlnumRule = view.bAlnumRule;
  engine.m_bUseHiraganaRule = view.bHiraganaRule;
}

void BuildResultView(CTermEngine& engine, const ViewSettings& view, SortedViews sorted) {
  ApplyViewSettings(engine, view);
  engine.ApplyFilter(view.nMatch);
  // Store texts are unique, so every column's order but the kind's ranks
  // any two entries apart; entries of one kind stay in the order sorting
  // the whole filtered view leaves them.
  constexpr int kKindColumn = 1;
  if (sorted == SortedViews::kShownOnly && view.nSortColumn != kKindColumn) {
    engine.ApplyExclusions();
    SortView(engine.m_arrDisplayed, ColumnComparator(view.nSortColumn, view.bReverse));
    return;
  }
  SortView(engine.m_arrFiltered, ColumnComparator(view.nSortColumn, view.bReverse));
  engine.ApplyExclusions();
}

}  // namespace lexorin
