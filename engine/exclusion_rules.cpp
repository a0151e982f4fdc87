// The exclusion rules applied to the filtered view.
#include "exclusion_rules.h"

#include <functional>
#include <optional>
#include <string>

#include "exclusion_precheck.h"
#include "huge_pages.h"
#include "term_engine.h"

namespace lexorin {
namespace {

// The verdict of a built-in pattern without a search, or std::nullopt for a
// text the fast check leaves to the regex.
std::optional<bool> FastVerdict(int nRule, std::u16string_view strText) {
  return nRule == RULE_ALNUM ? AlnumRuleMatchesFast(strText) : HiraganaRuleMatchesFast(strText);
}

}  // namespace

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

void CTermEngine::ClearRuleVerdicts() const noexcept {
  m_lstRuleVerdicts.clear();
  m_pVerdictStore = nullptr;
  m_bVerdictsFromAnalysis = false;
}

CTermEngine::RuleForms CTermEngine::CurrentRuleForms() const {
  const RuleForms forms{IsBuiltInRule(m_reAlnum, kAlnumRulePattern),
                        IsBuiltInRule(m_reHiragana, kHiraganaRulePattern)};
  // Verdicts the analysis found are those of the built-in patterns: a rule
  // assigned since then needs verdicts of its own.
  if (m_bVerdictsFromAnalysis && !(forms.bAlnumBuiltIn && forms.bHiraganaBuiltIn)) ClearRuleVerdicts();
  return forms;
}

bool CTermEngine::EntryMatchesRule(const CTermEntry* pEntry, int nRule, bool bBuiltIn) const {
  const boost::wregex& re = nRule == RULE_ALNUM ? m_reAlnum : m_reHiragana;
  const auto matches = [&](std::u16string_view strText) {
    const std::optional<bool> fast = bBuiltIn ? FastVerdict(nRule, strText) : std::nullopt;
    return fast ? *fast : SearchRule(re, strText);
  };
  const CTermEntry* pFirst = m_lstTerms.data();
  const CTermEntry* pEnd = pFirst + m_lstTerms.size();
  // std::less gives a total order even for pointers outside the store.
  const bool bInStore = !m_lstTerms.empty() && !std::less<const CTermEntry*>()(pEntry, pFirst) &&
                        std::less<const CTermEntry*>()(pEntry, pEnd);
  if (!bInStore) return matches(pEntry->GetText());

  if (!VerdictsCoverStore()) {
    m_lstRuleVerdicts.assign(m_lstTerms.size(), 0);
    m_pVerdictStore = pFirst;
  }
  std::uint8_t& verdict = m_lstRuleVerdicts[static_cast<std::size_t>(pEntry - pFirst)];
  if (!(verdict & KnownBit(nRule)))
    verdict |= KnownBit(nRule) | (matches(pEntry->GetText()) ? MatchBit(nRule) : 0);
  return (verdict & MatchBit(nRule)) != 0;
}

bool CTermEngine::VerdictsCoverStore() const noexcept {
  return m_pVerdictStore == m_lstTerms.data() && m_lstRuleVerdicts.size() == m_lstTerms.size();
}

void CTermEngine::FindStoreVerdicts(const RuleForms& forms) const {
  m_lstRuleVerdicts.assign(m_lstTerms.size(), 0);
  m_pVerdictStore = m_lstTerms.data();
  const bool bBothBuiltIn = forms.bAlnumBuiltIn && forms.bHiraganaBuiltIn;
  for (std::size_t i = 0; i < m_lstTerms.size(); ++i) {
    const CTermEntry& entry = m_lstTerms[i];
    // Both built-in verdicts in one pass over the text, when it has no line separator.
    if (bBothBuiltIn && (m_lstRuleVerdicts[i] = BuiltInRuleVerdicts(entry.GetText())) != 0) continue;
    if (m_bUseAlnumRule) EntryMatchesRule(&entry, RULE_ALNUM, forms.bAlnumBuiltIn);
    if (m_bUseHiraganaRule) EntryMatchesRule(&entry, RULE_HIRAGANA, forms.bHiraganaBuiltIn);
  }
}

// The hiragana rule is consulted only when the alphanumeric rule passed.
bool CTermEngine::EntryPassesRules(const CTermEntry* pEntry, const RuleForms& forms) const {
  if (m_bUseAlnumRule && EntryMatchesRule(pEntry, RULE_ALNUM, forms.bAlnumBuiltIn)) return false;
  if (m_bUseHiraganaRule && EntryMatchesRule(pEntry, RULE_HIRAGANA, forms.bHiraganaBuiltIn)) return false;
  return true;
}

void CTermEngine::ApplyExclusions() {
  m_arrDisplayed.clear();
  if (m_arrDisplayed.capacity() < m_arrFiltered.size()) ReserveHugePages(m_arrDisplayed, m_arrFiltered.size());
  const RuleForms forms = CurrentRuleForms();
  // The first pass after an analysis finds the verdicts of the whole store
  // in store order when the view holds much of it: a sorted view visits the
  // entries all over memory, and would wait for almost every one of them.
  if (!VerdictsCoverStore() && m_arrFiltered.size() * 4 >= m_lstTerms.size()) FindStoreVerdicts(forms);
  // Store entries whose verdicts for the active rules are known are decided
  // by their verdict byte alone; any other entry goes the long way.
  const std::uint8_t nNeeded = (m_bUseAlnumRule ? KnownBit(RULE_ALNUM) : 0) |
                               (m_bUseHiraganaRule ? KnownBit(RULE_HIRAGANA) : 0);
  const std::uint8_t nExcluding = (m_bUseAlnumRule ? MatchBit(RULE_ALNUM) : 0) |
                                  (m_bUseHiraganaRule ? MatchBit(RULE_HIRAGANA) : 0);
  const auto nStoreStart = reinterpret_cast<std::uintptr_t>(m_lstTerms.data());
  const std::size_t nStoreBytes = VerdictsCoverStore() ? m_lstTerms.size() * sizeof(CTermEntry) : 0;
  for (CTermEntry* pEntry : m_arrFiltered) {
    const std::uintptr_t nOffset = reinterpret_cast<std::uintptr_t>(pEntry) - nStoreStart;
    if (nOffset < nStoreBytes) {
      const std::uint8_t nVerdict = m_lstRuleVerdicts[nOffset / sizeof(CTermEntry)];
      if ((nVerdict & nNeeded) == nNeeded) {
        if (!(nVerdict & nExcluding)) m_arrDisplayed.push_back(pEntry);
        continue;
      }
    }
    if (EntryPassesRules(pEntry, forms)) m_arrDisplayed.push_back(pEntry);
  }
}

}  // namespace lexorin
