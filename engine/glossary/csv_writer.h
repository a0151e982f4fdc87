// A term list as CSV, for spreadsheets and terminology tools.
//
// UTF-8, with bMark led by EF BB BF, the mark by which spreadsheet programs
// know UTF-8 (the tool writes none), RFC 4180: records end with CR LF, and a
// field holding a comma, a double quote, a CR or an LF is put in double
// quotes with each quote inside doubled. A header row names the columns:
//
//   term,kind,length,freq[,docs][,ref_freq,ll,log_ratio][,known],context
//
// kind is the name the result list shows ("漢字", ...; empty for kinds
// without one); docs stands with a corpus's table, the keyness columns and
// known (1 or 0) with the tables that have them (term_table.h); ll and
// log_ratio have two decimals; context is the keyword-in-context line of
// the term's first occurrence (empty when unknown).
//
// A spreadsheet runs a cell that begins with =, +, -, @, TAB or CR as a
// formula (=HYPERLINK(...) in a document becomes a link, worse ones run
// commands), so a term or context cell that begins so gets an apostrophe in
// front, which spreadsheets take as "text" and do not show (OWASP's advice
// on CSV injection). The numbers this program writes stay numbers.
#pragma once

#include <string>
#include <string_view>

#include "glossary/term_table.h"

namespace lexorin {

std::string FormatCsv(const TermTable& table, bool bMark = false);

// Whether a spreadsheet would take a cell of this text as a formula: the
// cells FormatCsv writes with an apostrophe in front.
bool LooksLikeFormula(std::u16string_view strCell) noexcept;

}  // namespace lexorin
