// The exclusion rules, compiled once, and their verdicts.
#include "analysis/exclusion_rules.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/exclusion_precheck.h"
#include "analysis/rule_regexes.h"
#include "analysis/rules/exclusion_patterns.h"
#include "platform/prefetch.h"

namespace lexorin {
namespace {

std::shared_ptr<const CompiledRules> Compile(boost::wregex reAlnum, boost::wregex reHiragana) {
  auto pCompiled = std::make_shared<CompiledRules>();
  pCompiled->bAlnumBuiltIn = IsBuiltInRule(reAlnum, kAlnumRulePattern);
  pCompiled->bHiraganaBuiltIn = IsBuiltInRule(reHiragana, kHiraganaRulePattern);
  pCompiled->m_reAlnum = std::move(reAlnum);
  pCompiled->m_reHiragana = std::move(reHiragana);
  return pCompiled;
}

boost::wregex CompilePattern(std::wstring_view strPattern) {
  try {
    return boost::wregex(strPattern.data(), strPattern.data() + strPattern.size());
  } catch (const boost::regex_error& e) {
    throw std::invalid_argument(std::string("exclusion rule: ") + e.what());
  }
}

// Boost.Regex sees one wchar_t per UTF-16 code unit: surrogates are never
// combined, so ranges compare code-unit values.
bool SearchRule(const boost::wregex& re, std::u16string_view strText) {
  if (re.empty()) return false;
  // The wide copy reuses one buffer, and only whether there is a match is
  // asked, so a search allocates nothing once the buffer has grown.
  thread_local std::wstring wide;
  wide.assign(strText.begin(), strText.end());
  return boost::regex_search(wide.cbegin(), wide.cend(), re);
}

}  // namespace

bool IsBuiltInRule(const boost::wregex& re, std::wstring_view strPattern) {
  // The locale is not compared: without icase, collate or a regex message
  // catalog it plays no part in these patterns. Compares the text in place,
  // as str() would copy it.
  return !re.empty() && re.flags() == boost::regex_constants::normal && re.size() == strPattern.size() &&
         std::equal(strPattern.begin(), strPattern.end(), re.begin());
}

CExclusionRules::CExclusionRules() {
  // Every engine shares them: a compiled expression is only read.
  static const std::shared_ptr<const CompiledRules> pBuiltIn =
      Compile(CompilePattern(kAlnumRulePattern), CompilePattern(kHiraganaRulePattern));
  m_pCompiled = pBuiltIn;
}

CExclusionRules::CExclusionRules(std::wstring_view strAlnum, std::wstring_view strHiragana)
    : m_pCompiled(Compile(CompilePattern(strAlnum), CompilePattern(strHiragana))) {}

CExclusionRules::CExclusionRules(std::shared_ptr<const CompiledRules> pCompiled) : m_pCompiled(std::move(pCompiled)) {
  if (!m_pCompiled) throw std::invalid_argument("CExclusionRules: no compiled rules");
}

CExclusionRules MakeExclusionRules(boost::wregex reAlnum, boost::wregex reHiragana) {
  return CExclusionRules(Compile(std::move(reAlnum), std::move(reHiragana)));
}

bool CExclusionRules::PassesAlnumRule(const ViewSettings& settings, std::u16string_view strText) const {
  return !settings.bAlnumRule || !SearchRule(m_pCompiled->m_reAlnum, strText);
}

bool CExclusionRules::PassesHiraganaRule(const ViewSettings& settings, std::u16string_view strText) const {
  return !settings.bHiraganaRule || !SearchRule(m_pCompiled->m_reHiragana, strText);
}

// As PassesAlnumRule and then PassesHiraganaRule. A rule with its built-in
// pattern is decided by the verdicts kept with the entry, found once per
// text (by the analysis for its entries); only a text with a line separator
// in it is searched.
bool CExclusionRules::PassesRules(const ViewSettings& settings, const CTermEntry& entry) const {
  const CompiledRules& rules = *m_pCompiled;
  const bool bAlnumFast = settings.bAlnumRule && rules.bAlnumBuiltIn;
  const bool bHiraganaFast = settings.bHiraganaRule && rules.bHiraganaBuiltIn;
  std::uint8_t nVerdicts = VERDICT_SEARCH;
  if (bAlnumFast || bHiraganaFast) {
    nVerdicts = entry.GetRuleVerdicts();
    if (nVerdicts == VERDICT_UNKNOWN) {
      nVerdicts = BuiltInRuleVerdicts(entry.GetText());
      entry.SetRuleVerdicts(nVerdicts);
    }
  }
  const bool bSearch = (nVerdicts & VERDICT_SEARCH) != 0;
  if (settings.bAlnumRule && (bAlnumFast && !bSearch ? (nVerdicts & VERDICT_ALNUM) != 0
                                                     : SearchRule(rules.m_reAlnum, entry.GetText())))
    return false;
  if (settings.bHiraganaRule && (bHiraganaFast && !bSearch ? (nVerdicts & VERDICT_HIRAGANA) != 0
                                                           : SearchRule(rules.m_reHiragana, entry.GetText())))
    return false;
  return true;
}

void CExclusionRules::AppendPassing(const ViewSettings& settings, const TermView& view, TermView& shown) const {
  shown.reserve(shown.size() + view.size());
  // A sorted view visits the entries all over the store: each is fetched a
  // few rows ahead, so that the waits overlap.
  constexpr std::size_t kAhead = 8;
  const std::size_t n = view.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) PrefetchForRead(view[i + kAhead]);
    const CTermEntry* pEntry = view[i];
    if (PassesRules(settings, *pEntry)) shown.push_back(pEntry);
  }
}

TermView ExcludeTerms(const ViewSettings& settings, const CExclusionRules& rules, const TermView& view) {
  TermView shown;
  rules.AppendPassing(settings, view, shown);
  return shown;
}

}  // namespace lexorin
