// The keyword-in-context text of the command-line tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "terminal.h"  // WantsColour decides KwicStyle::bColour

namespace lexorin::cli {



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
