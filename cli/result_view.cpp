#include "result_view.h"

#include "term_sort.h"

namespace lexorin::cli {

void BuildResultView(CTermEngine& engine, const ViewOptions& view) {
  engine.m_strFilter = view.strFilter;
  engine.m_nLengthMode = view.nLengthMode;
  engine.m_nLengthBound = view.nLengthBound;
  engine.m_nFreqMode = view.nFreqMode;
  engine.m_nFreqBound = view.nFreqBound;
  engine.m_bUseAlnumRule = view.bAlnumRule;
  engine.m_bUseHiraganaRule = view.bHiraganaRule;
  engine.ApplyFilter(view.nMatch);
  SortView(engine.m_arrFiltered, ColumnComparator(view.nSortColumn, view.bReverse));
  engine.ApplyExclusions();
}

int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm) {
  for (std::size_t i = 0; i < engine.m_arrDisplayed.size(); ++i)
    if (engine.m_arrDisplayed[i]->GetText() == strTerm) return static_cast<int>(i);
  return -1;
}

}  // namespace lexorin::cli
