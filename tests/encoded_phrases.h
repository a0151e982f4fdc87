// One Japanese phrase in every encoding the program reads, for the tests of
// reading files; the bytes are written out from the encodings' tables.
#pragma once

#include <string>
#include <string_view>

namespace lexorin::test {

// Kanji, hiragana, katakana, punctuation and a line break.
inline constexpr std::u16string_view kPhrase = u"専門用語を抽出する。\nテスト、テスト";
inline constexpr std::string_view kPhraseUtf8 = "専門用語を抽出する。\nテスト、テスト";
inline constexpr std::string_view kPhraseShiftJis =
    "\x90\xea\x96\xe5\x97\x70\x8c\xea\x82\xf0\x92\x8a\x8f\x6f\x82\xb7\x82\xe9\x81\x42\x0a"
    "\x83\x65\x83\x58\x83\x67\x81\x41\x83\x65\x83\x58\x83\x67";
inline constexpr std::string_view kPhraseEucJp =
    "\xc0\xec\xcc\xe7\xcd\xd1\xb8\xec\xa4\xf2\xc3\xea\xbd\xd0\xa4\xb9\xa4\xeb\xa1\xa3\x0a"
    "\xa5\xc6\xa5\xb9\xa5\xc8\xa1\xa2\xa5\xc6\xa5\xb9\xa5\xc8";
inline constexpr std::string_view kPhraseIso2022Jp =
    "\x1b$B\x40\x6c\x4c\x67\x4d\x51\x38\x6c\x24\x72\x43\x6a\x3d\x50\x24\x39\x24\x6b\x21\x23\x1b(B\x0a"
    "\x1b$B\x25\x46\x25\x39\x25\x48\x21\x22\x25\x46\x25\x39\x25\x48\x1b(B";

}  // namespace lexorin::test
