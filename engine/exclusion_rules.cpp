// The exclusion rules applied to the filtered view.
#include "exclusion_rules.h"

#include <optional>
#include <string>

#include "exclusion_precheck.h"
#include "platform/prefetch.h"
#include "term_engine.h"

namespace lexorin {

// Boost.Regex sees one wchar_t per UTF-16 code unit: surrogates are never
// combined, so ranges compare code-unit values.
bool CTermEngine::SearchRule(const boost::wregex& re, std::u16string_view strText) const {
  if (re.empty()) return false;
  // The wide copy reuses one buffer, and only whether there is a match is
  // asked, so a search allocates nothing once the buffer has grown.
  thread_local std::wstring wide;
  wide.assign(strText.begin(), strText.end());
  return boost::regex_search(wide.cbegin(), wide.cend(), re);
}

bool CTermEngine::PassesAlnumRule(std::u16string_view strText) const {
  return !m_bUseAlnumRule || !SearchRule(m_reAlnum, strText);
}

bool CTermEngine::PassesHiraganaRule(std::u16string_view strText) const {
  return !m_bUseHiraganaRule || !SearchRule(m_reHiragana, strText);
}

CTermEngine::RuleForms CTermEngine::CurrentRuleForms() const {
  return {IsBuiltInRule(m_reAlnum, kAlnumRulePattern), IsBuiltInRule(m_reHiragana, kHiraganaRulePattern)};
}

// As PassesAlnumRule and then PassesHiraganaRule; a rule with its built-in
// pattern is decided by the one-pass check when the text allows it.
bool CTermEngine::PassesRules(std::u16string_view strText, const RuleForms& forms) const {
  const bool bFast = (m_bUseAlnumRule && forms.bAlnumBuiltIn) || (m_bUseHiraganaRule && forms.bHiraganaBuiltIn);
  const std::optional<BuiltInRuleMatches> fast = bFast ? BuiltInRulesMatchFast(strText) : std::nullopt;
  if (m_bUseAlnumRule && (fast && forms.bAlnumBuiltIn ? fast->bAlnum : SearchRule(m_reAlnum, strText))) return false;
  if (m_bUseHiraganaRule && (fast && forms.bHiraganaBuiltIn ? fast->bHiragana : SearchRule(m_reHiragana, strText)))
    return false;
  return true;
}

void CTermEngine::ApplyExclusions() {
  m_arrDisplayed.clear();
  m_arrDisplayed.reserve(m_arrFiltered.size());
  const RuleForms forms = CurrentRuleForms();
  // A sorted view visits the entries all over the store: each is fetched a
  // few rows ahead, so that the waits overlap.
  constexpr std::size_t kAhead = 8;
  const std::size_t n = m_arrFiltered.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) PrefetchForRead(m_arrFiltered[i + kAhead]);
    CTermEntry* pEntry = m_arrFiltered[i];
    if (PassesRules(pEntry->GetText(), forms)) m_arrDisplayed.push_back(pEntry);
  }
}

}  // namespace lexorin
