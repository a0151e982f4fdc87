// Text forms of the command-line tool's term lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin::cli {

// One line per entry: term, kind name, length, frequency, TAB-separated.
// A TAB or backslash inside a term is written as \t or \\.
std::string FormatTsv(const std::vector<const CTermEntry*>& entries);

// One JSON object per line: {"term":…,"kind":N,"length":N,"freq":N,"positions":[…]}.
// Always valid UTF-8: control characters and lone surrogates are \u escapes.
std::string FormatJsonl(const std::vector<const CTermEntry*>& entries);

// A term as a TSV field: a TAB or backslash written as \t or \\ (in
// strBuffer, when there is one).
std::u16string_view EscapeTsvTerm(std::u16string_view text, std::u16string& strBuffer);

// A kind's name as the TSV lines write it, in UTF-8; empty for kinds without one.
std::string_view KindNameUtf8(int nKind) noexcept;

// Appends a JSON string literal for UTF-16 text.
void AppendJsonString(std::string& out, std::u16string_view text);

}  // namespace lexorin::cli
