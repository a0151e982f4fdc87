// Writing term tables as RFC 4180 CSV.
#include "glossary/csv_writer.h"

#include "text/utf8_text.h"

namespace lexorin {
namespace {

// A text cell, made inert where it would be a formula, then quoted where
// RFC 4180 needs it.
void AppendField(std::string& out, std::u16string_view strField) {
  // Judged on the raw text; the apostrophe goes inside the quotes, so =a,b is written as "'=a,b".
  const char* pInert = LooksLikeFormula(strField) ? "'" : "";
  if (strField.find_first_of(u",\"\r\n") == std::u16string_view::npos) {
    out += pInert;
    AppendUtf8(out, strField);
    return;
  }
  out += '"';
  out += pInert;
  // Copies the stretches between quotes and writes two quotes for each one found: a"b becomes
  // "a""b".
  for (std::size_t nFrom = 0;;) {
    const std::size_t nQuote = strField.find(u'"', nFrom);
    AppendUtf8(out, strField.substr(nFrom, nQuote - nFrom));
    if (nQuote == std::u16string_view::npos) break;
    out += "\"\"";
    nFrom = nQuote + 1;
  }
  out += '"';
}

}  // namespace

bool LooksLikeFormula(std::u16string_view strCell) noexcept {
  // The empty test must come first, since front() of an empty view is undefined.
  return !strCell.empty() && std::u16string_view(u"=+-@\t\r").find(strCell.front()) != std::u16string_view::npos;
}

std::string FormatCsv(const TermTable& table, bool bMark) {
  std::string out = bMark ? "\xEF\xBB\xBF" : "";
  // The names follow the table's flags, while AppendRowNumbers writes the cells between kind and
  // context, so the two have to agree on the columns and their order.
  out += "term,kind,length,freq";
  if (table.bDocs) out += ",docs";
  if (table.bKeyness) out += ",ref_freq,ll,log_ratio";
  if (table.bKnown) out += ",known";
  out += ",context\r\n";
  for (const TermRow& row : table.lstRows) {
    const CTermEntry& entry = *row.pEntry;
    AppendField(out, entry.GetText());
    out += ',';
    AppendUtf8(out, KindName(entry.GetKind()));
    AppendRowNumbers(out, table, row, ',');
    out += ',';
    AppendField(out, row.strContext);
    out += "\r\n";
  }
  return out;
}

}  // namespace lexorin
