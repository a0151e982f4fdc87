// The TBX reader (expat) on arbitrary bytes, read as UTF-8 (bad bytes
// replaced): it reads the terms or names the line it stops at, and never
// fetches or expands its way out of memory.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/tbx_reader.h"
#include "text/text_decoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lexorin;
  TextReadOptions options;
  options.nEncoding = TextEncoding::kUtf8;
  options.bReplace = true;
  TextReadReport report;
  const std::u16string text =
      DecodeText(std::string_view(reinterpret_cast<const char*>(data), size), options, &report);
  std::vector<std::u16string> terms;
  std::string error;
  if (!ReadTbxTerms(text, &terms, &error) && !error.starts_with("line ")) std::abort();
  return 0;
}
