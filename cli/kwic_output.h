// The keyword-in-context text of the command-line tool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorin::cli {

// The context text as UTF-8. With bColour, each highlighted range
// [offset, offset + nLength) is wrapped in the ANSI codes for red and reset.
std::string FormatKwic(std::u16string_view text, const std::vector<int>& offsets, int nLength, bool bColour);

}  // namespace lexorin::cli
