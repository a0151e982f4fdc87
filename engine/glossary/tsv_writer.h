// A term table as TAB-separated lines, as `lexorin-cli analyze` prints it
// and the corpus window exports it: one writer for both.
#pragma once

#include <string>
#include <string_view>

#include "glossary/term_table.h"

namespace lexorin {

// One line per row, TAB-separated: term, kind name, length, freq, then
// docs, then ref_freq, ll, log_ratio, then known (1 or 0), each where the
// table has it. A TAB or backslash in a term is written as \t or \\.
std::string FormatTableTsv(const TermTable& table);

// A term as a TSV field: a TAB or backslash written as \t or \\ (in
// strBuffer, when there is one).
std::u16string_view EscapeTsvTerm(std::u16string_view text, std::u16string& strBuffer);

// A kind's name as the TSV lines write it, in UTF-8; empty for kinds without one.
std::string_view KindNameUtf8(int nKind) noexcept;

}  // namespace lexorin
