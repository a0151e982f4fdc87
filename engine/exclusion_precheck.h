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

#include <boost/regex.hpp>

namespace lexorin {

// Whether re holds exactly the pattern text, compiled with the flags the
// engine uses for its rules, so a verdict computed here equals its search.
bool IsBuiltInRule(const boost::wregex& re, std::wstring_view strPattern);

// Whether kAlnumRulePattern matches the text, or std::nullopt when the text
// holds a unit that may act as a line separator (then ask the regex).
std::optional<bool> AlnumRuleMatchesFast(std::u16string_view strText);

// Whether kHiraganaRulePattern matches the text, or std::nullopt as above.
std::optional<bool> HiraganaRuleMatchesFast(std::u16string_view strText);

// Both verdicts in one pass over the text, or std::nullopt as above.
struct BuiltInRuleMatches {
  bool bAlnum;
  bool bHiragana;
};
std::optional<BuiltInRuleMatches> BuiltInRulesMatchFast(std::u16string_view strText);

// The rules' verdicts as the engine keeps them, one byte per store entry: for
// each rule a bit saying the verdict is known and a bit saying the text matches.
enum RuleIndex : int { RULE_ALNUM = 0, RULE_HIRAGANA = 1 };
constexpr std::uint8_t KnownBit(int nRule) { return static_cast<std::uint8_t>(1u << (2 * nRule)); }
constexpr std::uint8_t MatchBit(int nRule) { return static_cast<std::uint8_t>(2u << (2 * nRule)); }

// Both built-in rules' verdicts on a text as such a byte; 0 (nothing known)
// for a text left to the regex.
std::uint8_t BuiltInRuleVerdicts(std::u16string_view strText);

}  // namespace lexorin
