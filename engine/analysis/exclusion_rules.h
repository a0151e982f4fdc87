// The two exclusion rules of the result list, compiled once: the
// space/alphanumeric rule and the leading/trailing hiragana rule (patterns
// in rules/exclusion_patterns.h). A rules object is cheap to copy; the
// built-in ones are compiled once for the whole program. Holding the
// built-in pattern, a rule's verdict comes without a regular-expression
// search (exclusion_precheck.h).
#pragma once

#include <memory>
#include <string_view>

#include "analysis/term_entry.h"
#include "analysis/view_settings.h"

namespace lexorin {

struct CompiledRules;

class CExclusionRules {
 public:
  // The built-in patterns.
  CExclusionRules();
  // Other patterns, compiled with the flags the built-in ones use; throws
  // std::invalid_argument for a pattern that does not compile.
  CExclusionRules(std::wstring_view strAlnum, std::wstring_view strHiragana);

  // false when the settings turn the rule on and it excludes the text.
  bool PassesAlnumRule(const ViewSettings& settings, std::u16string_view strText) const;
  bool PassesHiraganaRule(const ViewSettings& settings, std::u16string_view strText) const;
  // The entries of view that the rules the settings turn on pass, appended
  // to shown in the same order.
  void AppendPassing(const ViewSettings& settings, const TermView& view, TermView& shown) const;

  // The compiled form (rule_regexes.h), for tests that bring their own.
  explicit CExclusionRules(std::shared_ptr<const CompiledRules> pCompiled);

 private:
  bool PassesRules(const ViewSettings& settings, const CTermEntry& entry) const;

  std::shared_ptr<const CompiledRules> m_pCompiled;
};

// The entries of view that no rule the settings turn on excludes, in the
// same order.
TermView ExcludeTerms(const ViewSettings& settings, const CExclusionRules& rules, const TermView& view);

}  // namespace lexorin
