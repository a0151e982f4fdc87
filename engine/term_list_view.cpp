// Filtering term lists by an engine's settings.
#include "term_list_view.h"

#include <algorithm>
#include <cstdint>

#include "exclusion_precheck.h"
#include "exclusion_rules.h"

namespace lexorin {

TermView FilterTerms(const CTermEngine& settings, MatchMode nMode, TermStore& terms) {
  TermView view;
  for (CTermEntry& entry : terms)
    if (settings.MatchesFilter(nMode, entry.GetLength(), entry.GetFreq(), entry.GetText())) view.push_back(&entry);
  return view;
}

TermView ExcludeTerms(const CTermEngine& settings, const TermView& view) {
  TermView shown;
  // While both rules hold their built-in patterns, most texts get the
  // verdicts of both without a search (exclusion_precheck.h), as the
  // engine's own views do; the rest are searched.
  const bool bBuiltIn = IsBuiltInRule(settings.m_reAlnum, kAlnumRulePattern) &&
                        IsBuiltInRule(settings.m_reHiragana, kHiraganaRulePattern);
  const std::uint8_t nExcluding = (settings.m_bUseAlnumRule ? MatchBit(RULE_ALNUM) : 0) |
                                  (settings.m_bUseHiraganaRule ? MatchBit(RULE_HIRAGANA) : 0);
  for (CTermEntry* pEntry : view) {
    const std::u16string_view strText = pEntry->GetText();
    if (const std::uint8_t nVerdicts = bBuiltIn ? BuiltInRuleVerdicts(strText) : 0) {
      if (!(nVerdicts & nExcluding)) shown.push_back(pEntry);
      continue;
    }
    // The hiragana rule is asked only when the alphanumeric rule passed.
    if (settings.PassesAlnumRule(strText) && settings.PassesHiraganaRule(strText)) shown.push_back(pEntry);
  }
  return shown;
}

void HideKnown(TermView& view, const KnownTerms& known) {
  std::erase_if(view, [&known](const CTermEntry* pEntry) { return known.Contains(pEntry->GetText()); });
}

}  // namespace lexorin
