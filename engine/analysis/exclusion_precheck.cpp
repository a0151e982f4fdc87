// Fast verdicts of the built-in exclusion patterns. The character sets are
// read out of the pattern texts at compile time, so the two cannot disagree.
#include "analysis/exclusion_precheck.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "analysis/rules/exclusion_patterns.h"

namespace lexorin {
namespace {

// ---- The pattern texts, taken apart at compile time ----------------------

struct BracketRange {
  wchar_t cFirst = 0;
  wchar_t cLast = 0;
};

// The members listed inside a bracket expression, of the plain kind the rules
// use: single units, "a-z" ranges and backslash escapes of punctuation. Any
// other syntax (classes, negation, nesting) leaves bValid false.
struct BracketMembers {
  std::array<BracketRange, 32> arrRanges{};
  std::size_t nCount = 0;
  bool bValid = false;
};

constexpr bool IsAsciiAlnum(wchar_t c) {
  return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

constexpr bool IsBracketSyntax(wchar_t c) { return c == L'[' || c == L']' || c == L'\\' || c > 0xFFFF; }

constexpr BracketMembers ParseBracketInside(std::wstring_view s) {
  BracketMembers m;
  if (s.empty() || s.front() == L'^') return m;
  std::size_t i = 0;
  while (i < s.size()) {
    wchar_t c = s[i++];
    if (c == L'\\') {
      // "\d", "\w" and the like are classes, not single units.
      if (i == s.size() || IsAsciiAlnum(s[i])) return m;
      c = s[i++];
    } else if (IsBracketSyntax(c)) {
      return m;
    }
    wchar_t cLast = c;
    if (i + 1 < s.size() && s[i] == L'-') {  // a '-' at either end is itself
      cLast = s[i + 1];
      if (IsBracketSyntax(cLast) || cLast < c) return m;
      i += 2;
    }
    if (m.nCount == m.arrRanges.size()) return m;
    m.arrRanges[m.nCount++] = {c, cLast};
  }
  m.bValid = true;
  return m;
}

// X of a pattern head + X + middle + X + tail, or an empty view for a
// pattern of another shape.
constexpr std::wstring_view RepeatedInside(std::wstring_view p, std::wstring_view head, std::wstring_view middle,
                                           std::wstring_view tail) {
  const std::size_t nFixed = head.size() + middle.size() + tail.size();
  if (p.size() < nFixed || (p.size() - nFixed) % 2 != 0) return {};
  const std::size_t n = (p.size() - nFixed) / 2;
  const std::wstring_view x = p.substr(head.size(), n);
  const bool bShape = p.substr(0, head.size()) == head && p.substr(head.size() + n, middle.size()) == middle &&
                      p.substr(head.size() + n + middle.size(), n) == x && p.substr(nFixed - tail.size() + 2 * n) == tail;
  return bShape ? x : std::wstring_view{};
}

// X of "^[X]+[^X]*$" and of "(^[X]|[X]$)".
constexpr std::wstring_view AlnumRuleInside(std::wstring_view p) { return RepeatedInside(p, L"^[", L"]+[^", L"]*$"); }
constexpr std::wstring_view HiraganaRuleInside(std::wstring_view p) { return RepeatedInside(p, L"(^[", L"]|[", L"]$)"); }

constexpr BracketMembers kAlnumMembers = ParseBracketInside(AlnumRuleInside(kAlnumRulePattern));
constexpr BracketMembers kHiraganaMembers = ParseBracketInside(HiraganaRuleInside(kHiraganaRulePattern));
static_assert(kAlnumMembers.bValid, "the fast verdict needs kAlnumRulePattern to be ^[X]+[^X]*$ of plain members");
static_assert(kHiraganaMembers.bValid && kHiraganaMembers.nCount == 1,
              "the fast verdict needs kHiraganaRulePattern to be (^[a-b]|[a-b]$)");

// One bit per UTF-16 code unit: whether it is a member of the set.
using UnitTable = std::array<std::uint64_t, 0x10000 / 64>;

constexpr UnitTable MakeUnitTable(const BracketMembers& m) {
  UnitTable table{};
  for (std::size_t r = 0; r < m.nCount; ++r)
    for (auto c = static_cast<std::uint32_t>(m.arrRanges[r].cFirst);
         c <= static_cast<std::uint32_t>(m.arrRanges[r].cLast); ++c)
      table[c / 64] |= std::uint64_t{1} << (c % 64);
  return table;
}

constexpr UnitTable kAlnumTable = MakeUnitTable(kAlnumMembers);
constexpr char16_t kHiraganaFirst = static_cast<char16_t>(kHiraganaMembers.arrRanges[0].cFirst);
constexpr char16_t kHiraganaLast = static_cast<char16_t>(kHiraganaMembers.arrRanges[0].cLast);

bool InAlnumSet(char16_t u) { return (kAlnumTable[u / 64] >> (u % 64)) & 1u; }

bool IsRuleHiragana(char16_t u) { return u >= kHiraganaFirst && u <= kHiraganaLast; }

// Boost.Regex lets ^ and $ match next to \n, \r, \f, U+0085, U+2028 and
// U+2029. Every C0 and C1 control is sent to the regex as well: a wider net
// than needed costs only speed.
bool MayActAsLineBreak(char16_t u) {
  // Written with bitwise ors, so that a loop over a text needs no branch.
  return (u < 0x20) | (static_cast<unsigned>(u - 0x7F) <= 0x9Fu - 0x7Fu) | ((u | 1u) == 0x2029u);
}

}  // namespace

// With no line separator, ^ and $ are the text's ends, so "^[S]+[^S]*$"
// says: a first unit in S, and no unit in S after the first one outside it;
// "(^[R]|[R]$)" says: the first or the last unit is in R. One pass without a
// branch per unit, as this runs once per term of the store and whether units
// are in S follows the text, which no branch predictor foresees.
std::optional<BuiltInRuleMatches> BuiltInRulesMatchFast(std::u16string_view strText) {
  unsigned nBreak = 0, nLeftSet = 0, nBackInSet = 0;
  for (const char16_t u : strText) {
    const unsigned nIn = InAlnumSet(u);
    nBreak |= MayActAsLineBreak(u);
    nBackInSet |= nIn & nLeftSet;
    nLeftSet |= nIn ^ 1u;
  }
  if (nBreak) return std::nullopt;
  if (strText.empty()) return BuiltInRuleMatches{false, false};
  return BuiltInRuleMatches{InAlnumSet(strText.front()) && !nBackInSet,
                            IsRuleHiragana(strText.front()) || IsRuleHiragana(strText.back())};
}

std::uint8_t BuiltInRuleVerdicts(std::u16string_view strText) {
  const std::optional<BuiltInRuleMatches> fast = BuiltInRulesMatchFast(strText);
  if (!fast) return VERDICT_FOUND | VERDICT_SEARCH;
  return VERDICT_FOUND | (fast->bAlnum ? VERDICT_ALNUM : 0) | (fast->bHiragana ? VERDICT_HIRAGANA : 0);
}

}  // namespace lexorin
