// Text forms of the command-line tool's term lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/term_engine.h"
#include "glossary/tsv_writer.h"  // EscapeTsvTerm, KindNameUtf8

namespace lexorin::cli {

// One line per entry: term, kind name, length, frequency, TAB-separated.
// A TAB or backslash inside a term is written as \t or \\.
std::string FormatTsv(const std::vector<const CTermEntry*>& entries);

// One JSON object per line: {"term":…,"kind":N,"length":N,"freq":N,"positions":[…]}.
// Always valid UTF-8: control characters and lone surrogates are \u escapes.
std::string FormatJsonl(const std::vector<const CTermEntry*>& entries);

// Appends a JSON string literal for UTF-16 text.
void AppendJsonString(std::string& out, std::u16string_view text);

}  // namespace lexorin::cli
