// Reading CSV text as RFC 4180 writes it: fields separated by commas, records
// by CR LF (or LF alone), a field in double quotes when it holds a comma, a
// quote or a line break, a quote inside it doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

// The records of the text, each a list of its fields with the quoting
// undone. A mark U+FEFF at the start is skipped; a line end after the last
// record adds no empty record, while an empty line elsewhere is a record of
// one empty field. A quote inside an unquoted field is taken as text. false,
// with a message that starts with "line N: " (lines counted from 1 by their
// LFs), for a quoted field that is never closed or that is followed by
// anything but a comma or a line end.
bool ParseCsv(std::u16string_view strText, std::vector<std::vector<std::u16string>>* pRecords,
              std::string* pError);

}  // namespace lexorin
