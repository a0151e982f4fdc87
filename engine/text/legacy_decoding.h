// Decoding Shift_JIS (CP932), EUC-JP and ISO-2022-JP through the system's
// converter (iconv), checked more strictly than the converter checks.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "text/stream_decoder.h"
#include "text/text_encodings.h"

namespace lexorin {

// A decoder for one of the three; nullptr when the system has no converter
// for it. With bReplace, each byte the converter refuses (for EUC-JP, each
// character) becomes one U+FFFD.
std::unique_ptr<StreamDecoder> MakeLegacyDecoder(TextEncoding nEncoding, bool bReplace);

// The bytes the converter lets through but text in the encoding never has:
// the EUC-JP converter takes C1 control bytes (0x80-0x9F but for the
// single shifts 8E and 8F, which no EUC-JP character has anywhere else) as
// characters, and the ISO-2022-JP one passes escape sequences it does not
// know through as text. Where the first such byte stands in bytes
// (bytes.size() when there is none); bCut when that is only an escape
// sequence cut short by the end of bytes, which the next block may complete.
struct ShapeCheck {
  std::size_t nAt;
  bool bCut;
};
ShapeCheck CheckEucJpShape(std::string_view bytes) noexcept;
ShapeCheck CheckIso2022JpShape(std::string_view bytes) noexcept;

}  // namespace lexorin
