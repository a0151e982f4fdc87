// Decoding UTF-16 bytes, little- or big-endian, checked: every surrogate in
// a pair, no byte left over at the end.
#pragma once

#include <memory>

#include "text/stream_decoder.h"

namespace lexorin {

// With bReplace, a lone surrogate (two bytes) and a final odd byte each
// become one U+FFFD.
std::unique_ptr<StreamDecoder> MakeUtf16Decoder(bool bBigEndian, bool bReplace);

}  // namespace lexorin
