// Filtering term lists by an engine's settings.
#include "term_list_view.h"

#include <algorithm>

namespace lexorin {

TermView FilterTerms(const CTermEngine& settings, MatchMode nMode, TermStore& terms) {
  TermView view;
  for (CTermEntry& entry : terms)
    if (settings.MatchesFilter(nMode, entry.GetLength(), entry.GetFreq(), entry.GetText())) view.push_back(&entry);
  return view;
}

TermView ExcludeTerms(const CTermEngine& settings, const TermView& view) {
  TermView shown;
  // The hiragana rule is asked only when the alphanumeric rule passed.
  for (CTermEntry* pEntry : view)
    if (settings.PassesAlnumRule(pEntry->GetText()) && settings.PassesHiraganaRule(pEntry->GetText()))
      shown.push_back(pEntry);
  return shown;
}

void HideKnown(TermView& view, const KnownTerms& known) {
  std::erase_if(view, [&known](const CTermEntry* pEntry) { return known.Contains(pEntry->GetText()); });
}

}  // namespace lexorin
