// A term list as the two-column glossary that CAT tools import: UTF-8
// without a mark, one line per term (term, TAB, an empty target column,
// LF), no header row. A TAB, CR or LF inside a term, which would break the
// columns, is written as a space.
#pragma once

#include <string>

#include "glossary/term_table.h"

namespace lexorin {

std::string FormatGlossary(const TermTable& table);

}  // namespace lexorin
