// The glossary table, for both front ends.
#include "glossary/glossary_table.h"

#include <stdexcept>

#include "analysis/result_filter.h"
#include "analysis/term_sort.h"
#include "glossary/blank_folding.h"
#include "glossary/keyness.h"
#include "glossary/term_list_view.h"

namespace lexorin {

TermTable BuildTermTable(const CCorpusStore& corpus, const TableSettings& settings) {
  const ViewSettings& view = settings.view;
  TermView filtered = FilterTerms(view, corpus.m_lstTerms);
  // Scored over all the corpus's terms, not the filtered ones; the same full list goes with the
  // scores to SortByKeyness and AddKeyness.
  std::vector<KeynessScore> scores;
  if (settings.pReference) scores = ScoreKeyness(corpus.m_lstTerms, *settings.pReference);
  if (view.nSort == SortColumn::kKeyness) {
    // Without a reference scores is empty and there is nothing to order by.
    if (!settings.pReference) throw std::invalid_argument("BuildTermTable: keyness order without a reference");
    SortByKeyness(filtered, corpus.m_lstTerms, scores, view.bReverse);
  } else if (const EntryComparator cmp = ColumnComparator(view.nSort, view.bReverse)) {
    // Skipped when ColumnComparator gives an empty comparator, which leaves the order of the
    // filtered view.
    SortView(filtered, cmp);
  }
  const CExclusionRules rules = settings.pRules ? *settings.pRules : CExclusionRules();
  TermView shown = ExcludeTerms(view, rules, filtered);
  // Hiding works on the view before any row exists, while marking needs the finished rows and so
  // waits until CorpusTable has run.
  if (settings.pKnown && !settings.bKnownMark) HideKnown(shown, *settings.pKnown);

  TermTable table = CorpusTable(corpus, shown);
  table.bDocs = settings.bDocs;
  if (settings.pReference) AddKeyness(table, corpus.m_lstTerms, scores);
  if (settings.pKnown && settings.bKnownMark) MarkKnown(table, *settings.pKnown);
  return table;
}

CCorpusStore DocumentCorpus(const CTermEngine& engine, bool bFoldBlanks) {
  CorpusOptions options;
  options.bFoldBlanks = bFoldBlanks;
  options.bKeepContext = true;
  CorpusDocument document;
  if (bFoldBlanks) {
    // Holds pointers into engine.m_lstTerms, so that list must stay unchanged until FoldBlanks has
    // returned.
    TermView all;
    all.reserve(engine.m_lstTerms.size());
    for (const CTermEntry& entry : engine.m_lstTerms) all.push_back(&entry);
    document.lstTerms = FoldBlanks(all);
  } else {
    document.lstTerms = engine.m_lstTerms;
  }
  document.lstContext.reserve(document.lstTerms.size());
  // Pushed in the order of lstTerms, so that a term and its context line share an index; both
  // lists must be complete before the document is moved to the merger.
  for (const CTermEntry& entry : document.lstTerms)
    document.lstContext.push_back(engine.GetContextLine(&entry, 0, static_cast<int>(entry.GetLength())));
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, options);
  merger.Add(0, std::move(document));
  // Must come after the last Add and before corpus is returned.
  merger.Finish();
  return corpus;
}

}  // namespace lexorin
