// Prefix trimming: one leading function word off the start of an entry's
// text, moving its first occurrence to where the remaining text begins.
#include <stdexcept>

#include "beginning_rules.h"
#include "term_engine.h"

namespace lexorin {
namespace {

constexpr AffixIndex kBeginnings(kBeginningRules, AffixEnd::kStart);

}  // namespace

int CTermEngine::TrimPrefix(CTermEntry* pEntry) {
  std::u16string& strText = pEntry->GetText();
  const int nCut = kBeginnings.LongestMatchCut(strText);
  if (nCut == 0) return 0;
  strText.erase(0, static_cast<std::size_t>(nCut));  // in place, no allocation
  if (pEntry->m_arrOccur.empty())
    throw std::invalid_argument("TrimPrefix: the entry has no occurrence to move");
  pEntry->m_arrOccur[0].nPos += nCut;
  return 1;
}

}  // namespace lexorin
