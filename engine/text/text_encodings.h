// The encodings text files are read in, with the names users give them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lexorin {

enum class TextEncoding : int {
  kAuto,       // told from the bytes (text_decoding.h)
  kUtf8,
  kUtf16Le,
  kUtf16Be,
  kShiftJis,   // read as Windows' Shift_JIS (CP932), with the NEC and IBM extensions
  kEucJp,      // read as eucJP-ms: the same extensions as CP932
  kIso2022Jp,
};

// The name shown for an encoding ("Shift_JIS", "EUC-JP", ...; "auto").
std::string_view EncodingName(TextEncoding nEncoding);

// The encoding a name stands for: the IANA names and aliases (UTF-8,
// UTF-16LE, UTF-16BE, Shift_JIS, CP932, Windows-31J, EUC-JP, ISO-2022-JP,
// ...) or "auto", in any case. nullopt for a name not known.
std::optional<TextEncoding> FindEncoding(std::string_view strName);

// Every encoding a user can name, kAuto excluded, in the order lists show them.
std::span<const TextEncoding> NamedEncodings();

// The name the system's converter (iconv) knows an encoding by; empty for
// those decoded here (UTF-8, UTF-16).
std::string_view ConverterName(TextEncoding nEncoding);

}  // namespace lexorin
