// The two built-in exclusion patterns' verdicts without a regex engine.
//
// Both patterns only anchor at ^ and $, which Boost.Regex also lets match
// around line separators inside a text. For a text without such units their
// meaning is simple enough to compute in one pass; every other text, and every
// pattern other than the built-in one, is left to the regular expression.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lexorin {

// Whether kAlnumRulePattern and kHiraganaRulePattern match the text, in one
// pass over it; std::nullopt when the text holds a unit that may act as a
// line separator (then ask the regex).
struct BuiltInRuleMatches {
  bool bAlnum;
  bool bHiragana;
};
std::optional<BuiltInRuleMatches> BuiltInRulesMatchFast(std::u16string_view strText);

// The same as a byte, kept with each store entry (CTermEntry::GetRuleVerdicts).
enum RuleVerdict : std::uint8_t {
  VERDICT_UNKNOWN = 0,   // not found yet
  VERDICT_FOUND = 1,     // found: the bits below hold
  VERDICT_ALNUM = 2,     // kAlnumRulePattern matches
  VERDICT_HIRAGANA = 4,  // kHiraganaRulePattern matches
  VERDICT_SEARCH = 8,    // left to the regular expressions
};
std::uint8_t BuiltInRuleVerdicts(std::u16string_view strText);

}  // namespace lexorin
