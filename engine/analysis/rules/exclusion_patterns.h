// The two exclusion rules of the result filter, as regular expressions.
// exclusion_precheck.cpp reads the character sets out of these texts at
// compile time and stops the build if their shape changes.
#pragma once

#include <string_view>

namespace lexorin {

// Excludes terms that start with spaces, dots and alphanumerics (half- or
// full-width) and continue with other characters only. The TAB is a literal
// TAB; "\\." is an escaped full stop inside the bracket. 59 code units.
inline constexpr std::wstring_view kAlnumRulePattern =
    L"^[・\ta-zA-Z0-9\\. ａ-ｚＡ-Ｚ０-９．　]+[^・\ta-zA-Z0-9\\. ａ-ｚＡ-Ｚ０-９．　]*$";

// Excludes terms whose first or last code unit is a hiragana U+3042 to U+3093.
// 15 code units.
inline constexpr std::wstring_view kHiraganaRulePattern = L"(^[あ-ん]|[あ-ん]$)";

}  // namespace lexorin
