// Writing term tables as two-column glossaries.
#include "glossary/glossary_writer.h"

#include <algorithm>

#include "text/utf8_text.h"

namespace lexorin {

std::string FormatGlossary(const TermTable& table) {
  std::string out;
  std::u16string strTerm;
  for (const TermRow& row : table.lstRows) {
    // A copy, so the table's entry keeps its text. Each unit becomes one space, so CR LF turns
    // into two.
    strTerm = row.pEntry->GetText();
    std::replace_if(strTerm.begin(), strTerm.end(), [](char16_t u) { return u == u'\t' || u == u'\r' || u == u'\n'; },
                    u' ');
    AppendUtf8(out, strTerm);
    out += "\t\n";
  }
  return out;
}

}  // namespace lexorin
