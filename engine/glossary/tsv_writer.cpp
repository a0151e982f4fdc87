/*
 * Writes a term table as TAB-separated text, with terms escaped through one reused buffer, kind
 * names taken from a list converted once, and the numbers left to AppendRowNumbers.
 */
#include "glossary/tsv_writer.h"

#include <array>

#include "text/utf8_text.h"

namespace lexorin {

// The kind names in UTF-8, converted once; kinds without a name stay empty.
static const auto kKindNames = [] {
  std::array<std::string, TK_COMPOUND + 1> names;
  for (int nKind = 0; nKind <= TK_COMPOUND; ++nKind) names[nKind] = ToUtf8(KindName(nKind));
  return names;
}();

std::string_view KindNameUtf8(int nKind) noexcept {
  // The range check keeps a kind outside the list from indexing past it.
  return nKind >= 0 && nKind <= TK_COMPOUND ? std::string_view(kKindNames[nKind]) : std::string_view();
}

// The result views text itself when there is nothing to escape, otherwise strBuffer, so use it
// before the next call with the same buffer.
std::u16string_view EscapeTsvTerm(std::u16string_view text, std::u16string& strBuffer) {
  if (text.find_first_of(u"\t\\") == std::u16string_view::npos) return text;
  strBuffer.clear();
  for (char16_t u : text) {
    if (u == u'\t') strBuffer += u"\\t";
    else if (u == u'\\') strBuffer += u"\\\\";
    else strBuffer.push_back(u);
  }
  return strBuffer;
}

std::string FormatTableTsv(const TermTable& table) {
  std::string out;
  std::u16string strBuffer;
  for (const TermRow& row : table.lstRows) {
    const CTermEntry& entry = *row.pEntry;
    AppendUtf8(out, EscapeTsvTerm(entry.GetText(), strBuffer));
    out += '\t';
    out += KindNameUtf8(entry.GetKind());
    AppendRowNumbers(out, table, row, '\t');
    out += '\n';
  }
  return out;
}

}  // namespace lexorin
