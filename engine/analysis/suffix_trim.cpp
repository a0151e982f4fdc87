// Suffix trimming: one function-word ending off the end of an entry's text.
#include "analysis/suffix_trim.h"

#include "analysis/rules/ending_rules.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

constexpr CAffixIndex kEndings(kEndingRules, AFFIX_AT_END);

}  // namespace

int CTermEngine::TrimSuffix(CTermEntry* pEntry) {
  std::u16string& strText = pEntry->GetText();
  const int nCut = kEndings.LongestMatchCut(strText);
  if (nCut == 0) return 0;
  // Truncation in place: no reallocation, and the start (so the position) stays.
  strText.erase(strText.size() - static_cast<std::size_t>(nCut));
  return 1;
}

std::size_t TrimmedEndingsLength(std::u16string_view text) noexcept {
  std::size_t nTotal = 0;
  while (const int nCut = kEndings.LongestMatchCut(text.substr(0, text.size() - nTotal)))
    nTotal += static_cast<std::size_t>(nCut);
  return nTotal;
}

}  // namespace lexorin
