// The known-terms dispatcher as the command line reaches it: the first byte
// picks the file's name (and so, with the text, its form), the rest is
// decoded as a file is (encoding told from the bytes) and read in the form
// told. A list that cannot be read names the line.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "glossary/known_terms.h"
#include "text/text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexorin;
  if (size == 0) return 0;
  static const char* const kNames[] = {"known.txt", "known.csv", "known.tbx", "known.tsv", "KNOWN.CSV", "known"};
  const char* pName = kNames[data[0] % std::size(kNames)];
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  TextReadReport report;
  const std::u16string text = DecodeText(bytes, TextReadOptions{}, &report);
  if (report.nStatus != TextReadReport::kOk) return 0;
  CKnownTerms known;
  std::string error;
  const KnownTermsFormat nFormat = KnownTermsFormatOf(pName, text);
  if (!ParseKnownTerms(text, nFormat, &known, &error)) {
    if (!error.starts_with("line ")) std::abort();
    return 0;
  }
  // A list that gives nothing is always doubted.
  if (known.size() == 0 && KnownTermsDoubt(text, nFormat, known).empty()) std::abort();
  return 0;
}
