// Known terms taken out of a term list.
#include "glossary/term_list_view.h"

#include <algorithm>

namespace lexorin {

void HideKnown(TermView& view, const CKnownTerms& known) {
  std::erase_if(view, [&known](const CTermEntry* pEntry) { return known.Contains(pEntry->GetText()); });
}

}  // namespace lexorin
