// UTF-8 <-> UTF-16: the strict decoder every reader uses and the encoder the
// command-line tool and the export write with.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/stream_decoder.h"

namespace lexorin {

// Decodes strict UTF-8 (no overlong forms, no encoded surrogates, nothing
// above U+10FFFF). On invalid input returns nullopt and the byte offset of
// the first bad sequence in *pBadOffset (when given).
std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* pBadOffset);

// The same decoding appended to out: for text that comes in blocks. false on
// invalid input, with the offset of the first bad sequence in *pBadOffset and
// everything before it appended.
bool AppendUtf8Decoded(std::string_view bytes, std::u16string& out, std::size_t* pBadOffset);

// Whether b continues a multi-byte sequence (10xxxxxx) rather than starting
// a character.
inline bool IsUtf8Continuation(char b) noexcept { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }
// The length of the longest start of bytes that ends with a whole
// character: all of it, or up to the start of a sequence that the bytes cut
// short (which the next block may complete). Bytes that cannot end well
// either way are left to the decoding to report.
std::size_t WholeCharactersLength(std::string_view bytes) noexcept;
// How many bytes at the start of bytes, which the decoder refused, make one
// bad sequence: the lead and the continuation bytes that fit it before the
// sequence went wrong (Unicode's "maximal subpart"), at least 1.
std::size_t BadSequenceLength(std::string_view bytes) noexcept;

// Bytes that should be UTF-8 but may not be (a file name): each byte of a
// bad sequence becomes the lone surrogate U+DC80 to U+DCFF that stands for
// it (as Python's "surrogateescape" does), so that distinct byte strings
// stay distinct and the bytes can be had back.
std::u16string DecodeUtf8Escaping(std::string_view bytes);

// A decoder for the reading layer; with bReplace, each bad sequence becomes
// one U+FFFD.
std::unique_ptr<StreamDecoder> MakeUtf8Decoder(bool bReplace);

// Appends the UTF-8 form of UTF-16 text. A lone surrogate, which has no
// UTF-8 form, is written as U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view text);
// The same form written at p, which has room for kMaxUtf8PerUnit bytes per
// code unit; returns the end of what was written.
inline constexpr std::size_t kMaxUtf8PerUnit = 3;  // a surrogate pair takes four for its two
char* WriteUtf8(char* p, std::u16string_view text) noexcept;
std::string ToUtf8(std::u16string_view text);

// Appends one code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendCodePoint(std::string& out, char32_t cp);

}  // namespace lexorin
