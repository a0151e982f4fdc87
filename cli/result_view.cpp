#include "result_view.h"

#include "analysis/term_sort.h"

namespace lexorin::cli {

void ApplyViewSettings(CTermEngine& engine, const ViewOptions& view) {
  engine.m_strFilter = view.strFilter;
  engine.m_nLengthMode = view.nLengthMode;
  engine.m_nLengthBound = view.nLengthBound;
  engine.m_nFreqMode = view.nFreqMode;
  engine.m_nFreqBound = view.nFreqBound;
  engine.m_bUseAlnumRule = view.bAlnumRule;
  engine.m_bUseHiraganaRule = view.bHiraganaRule;
}

void BuildResultView(CTermEngine& engine, const ViewOptions& view, SortedViews sorted) {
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

int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm) {
  for (std::size_t i = 0; i < engine.m_arrDisplayed.size(); ++i)
    if (engine.m_arrDisplayed[i]->GetText() == strTerm) return static_cast<int>(i);
  return -1;
}

}  // namespace lexorin::cli
