// Engine construction, reset and text input.
#include "term_engine.h"

#include <algorithm>

#include "exclusion_rules.h"

namespace lexorin {

CTermEngine::CTermEngine()
    : m_reAlnum(kAlnumRulePattern.data(), kAlnumRulePattern.data() + kAlnumRulePattern.size()),
      m_reHiragana(kHiraganaRulePattern.data(), kHiraganaRulePattern.data() + kHiraganaRulePattern.size()) {}

CTermEngine::~CTermEngine() { Reset(); }

// Leaves m_strWork and both rule patterns as they are; SetText overwrites m_strWork right after
// its call.
int CTermEngine::Reset() {
  m_strSource.clear();
  m_lstClass.clear();
  m_lstTerms.clear();
  m_arrFiltered.clear();
  m_arrDisplayed.clear();
  ClearRuleVerdicts();
  return 1;
}

// strText must not view m_strSource, which Reset clears before the copy.
void CTermEngine::SetText(std::u16string_view strText) {
  Reset();
  m_strSource.assign(strText);
  m_strWork.assign(strText);
  // Replaces one for one, so positions in m_strWork match m_strSource: CR LF becomes two spaces.
  std::replace(m_strWork.begin(), m_strWork.end(), u'\r', u' ');
  std::replace(m_strWork.begin(), m_strWork.end(), u'\n', u' ');
}

}  // namespace lexorin
