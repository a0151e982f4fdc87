// The exclusion rules applied to the filtered view.
#include "analysis/rules/exclusion_patterns.h"

#include <cstdint>
#include <string>

#include "analysis/exclusion_precheck.h"
#include "platform/prefetch.h"
#include "analysis/term_engine.h"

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

// As PassesAlnumRule and then PassesHiraganaRule. A rule with its built-in
// pattern is decided by the verdicts kept with the entry, found once per
// text (by the analysis for its entries); only a text with a line separator
// in it is searched.
bool CTermEngine::PassesRules(const CTermEntry& entry, const RuleForms& forms) const {
  const bool bAlnumFast = m_bUseAlnumRule && forms.bAlnumBuiltIn;
  const bool bHiraganaFast = m_bUseHiraganaRule && forms.bHiraganaBuiltIn;
  std::uint8_t nVerdicts = VERDICT_SEARCH;
  if (bAlnumFast || bHiraganaFast) {
    nVerdicts = entry.GetRuleVerdicts();
    if (nVerdicts == VERDICT_UNKNOWN) {
      nVerdicts = BuiltInRuleVerdicts(entry.GetText());
      entry.SetRuleVerdicts(nVerdicts);
    }
  }
  const bool bSearch = (nVerdicts & VERDICT_SEARCH) != 0;
  if (m_bUseAlnumRule && (bAlnumFast && !bSearch ? (nVerdicts & VERDICT_ALNUM) != 0
                                                 : SearchRule(m_reAlnum, entry.GetText())))
    return false;
  if (m_bUseHiraganaRule && (bHiraganaFast && !bSearch ? (nVerdicts & VERDICT_HIRAGANA) != 0
                                                       : SearchRule(m_reHiragana, entry.GetText())))
    return false;
  return true;
}

void CTermEngine::ApplyExclusions() {
  m_arrDisplayed.clear();
  AppendPassing(m_arrFiltered, m_arrDisplayed);
}

void CTermEngine::AppendPassing(const TermView& view, TermView& shown) const {
  shown.reserve(shown.size() + view.size());
  const RuleForms forms = CurrentRuleForms();
  // A sorted view visits the entries all over the store: each is fetched a
  // few rows ahead, so that the waits overlap.
  constexpr std::size_t kAhead = 8;
  const std::size_t n = view.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) PrefetchForRead(view[i + kAhead]);
    const CTermEntry* pEntry = view[i];
    if (PassesRules(*pEntry, forms)) shown.push_back(pEntry);
  }
}

}  // namespace lexorin
