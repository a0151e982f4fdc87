// The count-file reader on arbitrary bytes, read as UTF-8 (bad bytes
// replaced). A count file that reads is recognised as one, and writes and
// reads back as itself; the byte-level recognition agrees with the text's.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "glossary/count_file.h"
#include "text/text_decoding.h"
#include "text/utf8_text.h"

namespace {

using namespace lexorin;

void Check(bool bHolds) {
  if (!bHolds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TextReadOptions options;
  options.nEncoding = TextEncoding::kUtf8;
  options.bReplace = true;
  TextReadReport report;
  const std::u16string text = DecodeText(bytes, options, &report);
  const bool bRecognised = IsCountFileText(text);
  // Clean UTF-8 that cannot pass for UTF-16, and short enough to be seen whole.
  if (report.nReplaced == 0 && bytes.find('\0') == std::string_view::npos && !bytes.starts_with("\xFF\xFE") &&
      !bytes.starts_with("\xFE\xFF") && size < 500)
    Check(StartsAsCountFile(bytes) == bRecognised);
  else
    static_cast<void>(StartsAsCountFile(bytes));

  TermCounts counts;
  std::string error;
  if (!ParseCountFile(text, &counts, &error)) {
    Check(error.starts_with("line "));
    return 0;
  }
  Check(bRecognised);
  const std::string file = FormatCountFile(counts);
  TermCounts again;
  std::size_t nBad = 0;
  Check(ParseCountFile(*DecodeUtf8(file, &nBad), &again, &error));
  Check(again == counts && FormatCountFile(again) == file);
  return 0;
}
