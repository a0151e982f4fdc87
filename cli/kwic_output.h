// The keyword-in-context text of the command-line tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorin::cli {

enum class ColorMode { kAuto, kAlways, kNever };

// Whether the terms are shown in red: --color always or never, else (auto)
// on a terminal that is not "dumb" when NO_COLOR is unset or empty.
// pszNoColor and pszTerm are the environment's values, or null.
bool WantsColour(ColorMode nMode, bool bTerminal, const char* pszNoColor, const char* pszTerm);

struct KwicStyle {
  bool bColour = false;  // each term between the ANSI codes for red and reset
  bool bAlign = false;   // lines padded in front so that the terms start in one display column
};

// The context text (lines ended by LF, the term of line k at offsets[k],
// nLength code units long) as UTF-8. A control character of the text never
// goes out raw: C0 controls and DEL become their Unicode control pictures
// (TAB as U+2409, ESC as U+241B, ...), C1 controls U+FFFD; each takes one
// code unit's place, so without bAlign every term stays at its code unit.
std::string FormatKwic(std::u16string_view text, const std::vector<int>& offsets, int nLength, const KwicStyle& style);

}  // namespace lexorin::cli
