// The CSV reader on arbitrary bytes, read as UTF-8 (bad bytes replaced).
// Records it reads are never empty, and written again with every field in
// quotes they read back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/csv_reader.h"
#include "text/text_decoding.h"

namespace {

using namespace lexorin;

void Check(bool bHolds) {
  if (!bHolds) std::abort();
}

std::u16string Quoted(const std::vector<std::vector<std::u16string>>& records) {
  std::u16string out;
  for (const auto& record : records) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      out += i ? u",\"" : u"\"";
      for (char16_t u : record[i]) out += u == u'"' ? u"\"\"" : std::u16string(1, u);
      out += u'"';
    }
    out += u"\r\n";
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TextReadOptions options;
  options.nEncoding = TextEncoding::kUtf8;
  options.bReplace = true;
  TextReadReport report;
  const std::u16string text =
      DecodeText(std::string_view(reinterpret_cast<const char*>(data), size), options, &report);
  std::vector<std::vector<std::u16string>> records;
  std::string error;
  if (!ParseCsv(text, &records, &error)) {
    Check(error.starts_with("line "));
    return 0;
  }
  for (const auto& record : records) Check(!record.empty());
  std::vector<std::vector<std::u16string>> again;
  Check(ParseCsv(Quoted(records), &again, &error));
  Check(again == records);
  return 0;
}
