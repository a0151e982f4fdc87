// An RFC 4180 reader.
#include "glossary/csv_reader.h"

namespace lexorin {

// The outer loop takes a record per turn, the inner one a field, and both move the same i. The
// text a,"b""c" gives one record with the fields a and b"c.
bool ParseCsv(std::u16string_view strText, std::vector<std::vector<std::u16string>>* pRecords,
              std::string* pError) {
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  std::vector<std::vector<std::u16string>> records;
  std::size_t nLine = 1;
  std::size_t i = 0;
  const std::size_t n = strText.size();
  const auto fail = [&](std::size_t nAt, const char* pszWhy) {
    *pError = "line " + std::to_string(nAt) + ": " + pszWhy;
    return false;
  };
  // The line end at i, if any: its length (CR LF, or LF).
  const auto lineEnd = [&](std::size_t k) -> std::size_t {
    // A CR without an LF after it is no line end and stays in the field as text.
    if (k < n && strText[k] == u'\n') return 1;
    if (k + 1 < n && strText[k] == u'\r' && strText[k + 1] == u'\n') return 2;
    return 0;
  };
  while (i < n) {
    std::vector<std::u16string>& fields = records.emplace_back();
    for (;;) {  // one field per turn
      std::u16string& field = fields.emplace_back();
      if (i < n && strText[i] == u'"') {
        // An unclosed quote is noticed only at the end of the text, so its opening line is kept
        // for the message.
        const std::size_t nOpenedOn = nLine;
        for (++i;; ++i) {
          if (i == n) return fail(nOpenedOn, "a quoted field is not closed");
          if (strText[i] == u'"') {
            if (i + 1 < n && strText[i + 1] == u'"') {
              field += u'"';
              // The loop's own ++i follows the continue, so the two steps pass both quotes.
              ++i;
              continue;
            }
            ++i;
            break;
          }
          if (strText[i] == u'\n') ++nLine;
          field += strText[i];
        }
        if (i < n && strText[i] != u',' && !lineEnd(i))
          return fail(nLine, "text after the closing quote of a field (a quote inside one is written twice)");
      } else {
        while (i < n && strText[i] != u',' && !lineEnd(i)) field += strText[i++];
      }
      if (i < n && strText[i] == u',') {
        // The next turn adds a field even at the end of the text, so a, gives two fields, the
        // second empty.
        ++i;
        continue;
      }
      break;
    }
    if (const std::size_t nEnd = lineEnd(i)) {
      i += nEnd;
      ++nLine;
    }
  }
  *pRecords = std::move(records);
  return true;
}

}  // namespace lexorin
