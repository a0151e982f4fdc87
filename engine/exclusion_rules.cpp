// The exclusion rules applied to the filtered view.
#include <string>

#include "term_engine.h"

namespace lexorin {

// Boost.Regex sees one wchar_t per UTF-16 code unit: surrogates are never
// combined, so ranges compare code-unit values.
bool CTermEngine::SearchRule(const boost::wregex& re, std::u16string_view strText) const {
  if (re.empty()) return false;
  std::wstring wide(strText.begin(), strText.end());
  boost::wsmatch match;
  return boost::regex_search(wide, match, re);
}

bool CTermEngine::PassesAlnumRule(std::u16string_view strText) const {
  return !m_bUseAlnumRule || !SearchRule(m_reAlnum, strText);
}

bool CTermEngine::PassesHiraganaRule(std::u16string_view strText) const {
  return !m_bUseHiraganaRule || !SearchRule(m_reHiragana, strText);
}

void CTermEngine::ApplyExclusions() {
  m_arrDisplayed.clear();
  for (CTermEntry* pEntry : m_arrFiltered)
    if (PassesAlnumRule(pEntry->GetText()) && PassesHiraganaRule(pEntry->GetText())) m_arrDisplayed.push_back(pEntry);
}

}  // namespace lexorin
