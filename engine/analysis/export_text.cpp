// The export text of the filtered view.
#include "analysis/term_engine.h"

namespace lexorin {

std::u16string CTermEngine::BuildExportText(bool bAllEntries) const {
  std::u16string text;
  std::size_t nEstimate = 0;  // one allocation for the usual case
  for (const CTermEntry* pEntry : m_arrFiltered) nEstimate += 2 * pEntry->GetLength() + 2 * CONTEXT_WIDTH + 4;
  text.reserve(nEstimate);
  // The rules as the displayed view was built with them.
  TermView passing;
  m_rules.AppendPassing(m_shownBy, m_arrFiltered, passing);
  std::size_t nPassing = 0;
  for (const CTermEntry* pEntry : m_arrFiltered) {
    const bool bPasses = nPassing < passing.size() && passing[nPassing] == pEntry;
    nPassing += bPasses;
    if (!bPasses && !bAllEntries) continue;
    if (bAllEntries) text += bPasses ? u"\t" : u"\u00D7\t";
    text += pEntry->GetText();
    text += u'\t';
    AppendContextLine(text, pEntry, 0, static_cast<int>(pEntry->GetLength()));
    text += u'\n';
  }
  return text;
}

}  // namespace lexorin
