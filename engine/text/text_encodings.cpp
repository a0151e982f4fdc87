#include "text/text_encodings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lexorin {
namespace {

struct EncodingRow {
  TextEncoding nEncoding;
  std::string_view strName;                  // as shown
  std::array<std::string_view, 6> aliases;   // further names accepted; unused slots empty
  std::string_view strConverter;             // the iconv name; empty: decoded here
};

// Shift_JIS and EUC-JP files come mostly from Windows programs or were made
// from their text, so both are read with Microsoft's tables: a backslash is
// a backslash, and the NEC and IBM characters (①, ㈱, ...) are known.
constexpr EncodingRow kEncodings[] = {
    {TextEncoding::kUtf8, "UTF-8", {"UTF8", "csUTF8"}, ""},
    {TextEncoding::kUtf16Le, "UTF-16LE", {"UTF16LE", "csUTF16LE"}, ""},
    {TextEncoding::kUtf16Be, "UTF-16BE", {"UTF16BE", "csUTF16BE"}, ""},
    {TextEncoding::kShiftJis,
     "Shift_JIS",
     {"CP932", "Windows-31J", "MS_Kanji", "csShiftJIS", "csWindows31J", "SJIS"},
     "CP932"},
    {TextEncoding::kEucJp,
     "EUC-JP",
     {"EUCJP", "csEUCPkdFmtJapanese", "Extended_UNIX_Code_Packed_Format_for_Japanese", "eucJP-ms"},
     "EUC-JP-MS"},
    {TextEncoding::kIso2022Jp, "ISO-2022-JP", {"csISO2022JP"}, "ISO-2022-JP"},
};

constexpr std::array<TextEncoding, std::size(kEncodings)> kNamed = [] {
  std::array<TextEncoding, std::size(kEncodings)> a{};
  for (std::size_t i = 0; i < a.size(); ++i) a[i] = kEncodings[i].nEncoding;
  return a;
}();

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

const EncodingRow* RowOf(TextEncoding nEncoding) {
  for (const EncodingRow& row : kEncodings)
    if (row.nEncoding == nEncoding) return &row;
  return nullptr;
}

}  // namespace

std::string_view EncodingName(TextEncoding nEncoding) {
  const EncodingRow* pRow = RowOf(nEncoding);
  return pRow ? pRow->strName : "auto";
}

std::optional<TextEncoding> FindEncoding(std::string_view strName) {
  if (SameNameIgnoringCase(strName, "auto")) return TextEncoding::kAuto;
  for (const EncodingRow& row : kEncodings) {
    if (SameNameIgnoringCase(strName, row.strName)) return row.nEncoding;
    for (std::string_view alias : row.aliases)
      if (!alias.empty() && SameNameIgnoringCase(strName, alias)) return row.nEncoding;
  }
  return std::nullopt;
}

std::span<const TextEncoding> NamedEncodings() { return kNamed; }

std::string_view ConverterName(TextEncoding nEncoding) {
  const EncodingRow* pRow = RowOf(nEncoding);
  return pRow ? pRow->strConverter : std::string_view();
}

}  // namespace lexorin
