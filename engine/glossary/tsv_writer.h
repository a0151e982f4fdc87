// A term list as TAB-separated lines, the tool's default output: one line
// per row (term, kind name, length, freq, then docs, then ref_freq, ll,
// log_ratio, then known as 1 or 0, each where the table has it), UTF-8
// without a mark, lines ending with LF, no header row. A TAB or backslash
// in a term is written as \t or \\.
#pragma once

#include <string>
#include <string_view>

#include "glossary/term_table.h"

namespace lexorin {

std::string FormatTableTsv(const TermTable& table);

// A term as a TSV field: a TAB or backslash written as \t or \\ (in
// strBuffer, when there is one).
std::u16string_view EscapeTsvTerm(std::u16string_view text, std::u16string& strBuffer);

// A kind's name as the TSV lines write it, in UTF-8; empty for kinds without one.
std::string_view KindNameUtf8(int nKind) noexcept;

}  // namespace lexorin
