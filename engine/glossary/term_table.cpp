// Building the rows of a term list for the glossary formats.
#include "glossary/term_table.h"

#include <string>

namespace lexorin {

void AppendRowNumbers(std::string& out, const TermTable& table, const TermRow& row, char cSeparator) {
  const auto number = [&out, cSeparator](std::int64_t n) {
    out += cSeparator;
    out += std::to_string(n);
  };
  number(row.pEntry->GetLength());
  number(row.pEntry->GetFreq());
  if (table.bDocs) number(row.nDocs);
  if (table.bKeyness) {
    number(row.keyness.nRefFreq);
    out += cSeparator;
    AppendScore(out, row.keyness.dLogLikelihood);
    out += cSeparator;
    AppendScore(out, row.keyness.dLogRatio);
  }
  if (table.bKnown) number(row.bKnown ? 1 : 0);
}

// The rows point to the corpus's entries instead of copying them, so the corpus must outlive the
// table and its term list must not be reallocated meanwhile.
TermTable CorpusTable(const CCorpusStore& corpus, const TermView& view) {
  TermTable table;
  table.bDocs = true;
  table.lstRows.reserve(view.size());
  for (const CTermEntry* pEntry : view) {
    const std::size_t nIndex = corpus.IndexOf(pEntry);
    TermRow& row = table.lstRows.emplace_back();
    row.pEntry = pEntry;
    row.nDocs = corpus.m_lstDocs[nIndex];
    // Without a context line at this index the row's context stays empty.
    if (nIndex < corpus.m_lstContext.size()) row.strContext = corpus.m_lstContext[nIndex];
  }
  return table;
}

void AddKeyness(TermTable& table, const TermStore& target, const std::vector<KeynessScore>& scores) {
  table.bKeyness = true;
  // The entry's distance from the start of target is its index in scores. The rows must therefore
  // point into target itself, not into a copy of it, and scores must hold one score per entry in
  // the same order.
  for (TermRow& row : table.lstRows) row.keyness = scores[static_cast<std::size_t>(row.pEntry - target.data())];
}

void MarkKnown(TermTable& table, const CKnownTerms& known) {
  table.bKnown = true;
  for (TermRow& row : table.lstRows) row.bKnown = known.Contains(row.pEntry->GetText());
}

}  // namespace lexorin
