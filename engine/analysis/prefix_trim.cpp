// Prefix trimming: leading function words off the start of an entry's
// text, moving its first occurrence to where the remaining text begins.
#include "analysis/prefix_trim.h"

#include <stdexcept>
#include <string_view>

#include "analysis/rules/beginning_rules.h"
#include "analysis/term_engine.h"

namespace lexorin {
namespace {

constexpr CAffixIndex kBeginnings(kBeginningRules, AFFIX_AT_START);

}  // namespace

int CTermEngine::TrimPrefix(CTermEntry* pEntry) {
  const int nCut = kBeginnings.LongestMatchCut(pEntry->GetText());
  if (nCut == 0) return 0;
  pEntry->GetText().erase(0, static_cast<std::size_t>(nCut));  // in place, no allocation
  if (pEntry->m_arrOccur.empty()) throw std::invalid_argument("TrimPrefix: the entry has no occurrence to move");
  pEntry->m_arrOccur[0].nPos += nCut;
  return 1;
}

std::size_t TrimmedBeginningsLength(std::u16string_view text) noexcept {
  std::size_t nTotal = 0;
  while (const int nCut = kBeginnings.LongestMatchCut(text.substr(nTotal))) nTotal += static_cast<std::size_t>(nCut);
  return nTotal;
}

}  // namespace lexorin
