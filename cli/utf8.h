// UTF-8 <-> UTF-16 conversion for the command-line tool's input and output.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lexorin::cli {

// Decodes strict UTF-8 (no overlong forms, no encoded surrogates, nothing
// above U+10FFFF). On invalid input returns nullopt and the byte offset of
// the first bad sequence in *pBadOffset. Text of kTwoThreadDecodeBytes or
// more is decoded on two threads.
inline constexpr std::size_t kTwoThreadDecodeBytes = std::size_t{1} << 20;
std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* pBadOffset);

// Whether b continues a multi-byte sequence (10xxxxxx) rather than starting
// a character.
inline bool IsUtf8Continuation(char b) noexcept { return (static_cast<unsigned char>(b) & 0xC0) == 0x80; }
// The first place at or after nPos where a character starts; bytes.size()
// when there is none.
std::size_t CharacterStartFrom(std::string_view bytes, std::size_t nPos) noexcept;

// The same decoding on one thread, appending to out: for text that comes in
// blocks. false, with the offset in bytes of the first bad sequence in
// *pBadOffset, on invalid input.
bool AppendUtf8Decoded(std::string_view bytes, std::u16string& out, std::size_t* pBadOffset);
// The length of the longest start of bytes that ends with a whole
// character: all of it, or up to the start of a sequence that the bytes cut
// short (which the next block may complete). Bytes that cannot end well
// either way are left to the decoding to report.
std::size_t WholeCharactersLength(std::string_view bytes) noexcept;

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

}  // namespace lexorin::cli
