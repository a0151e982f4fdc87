// Filtering term lists by an engine's settings.
#include "glossary/term_list_view.h"

#include <algorithm>

namespace lexorin {

TermView FilterTerms(const CTermEngine& settings, MatchMode nMode, const TermStore& terms) {
  TermView view;
  for (const CTermEntry& entry : terms)
    if (settings.MatchesFilter(nMode, entry.GetLength(), entry.GetFreq(), entry.GetText())) view.push_back(&entry);
  return view;
}

TermView ExcludeTerms(const CTermEngine& settings, const TermView& view) {
  TermView shown;
  settings.AppendPassing(view, shown);
  return shown;
}

void HideKnown(TermView& view, const CKnownTerms& known) {
  std::erase_if(view, [&known](const CTermEntry* pEntry) { return known.Contains(pEntry->GetText()); });
}

}  // namespace lexorin
