// How many columns a terminal gives text, so that the terms of kwic lines
// can stand in one column: the tool's kwic and the window's concordance
// align by it.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexorin {

// Columns of one code point: 2 for East Asian Wide and Fullwidth, 0 for
// combining marks and format characters, 1 for the rest
// (display_width_table.h). Ambiguous-width characters count 1, as terminals
// outside East Asian locales show them.
int CodePointWidth(char32_t cp) noexcept;

// Columns of UTF-16 text; a lone surrogate counts as the U+FFFD it is
// written as.
std::size_t DisplayWidth(std::u16string_view text) noexcept;

}  // namespace lexorin
