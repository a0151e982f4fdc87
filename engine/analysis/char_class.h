// Character classes of single UTF-16 code units and the kinds of terms.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace lexorin {

// The class of one UTF-16 code unit. The text is cut into maximal runs of one
// class; the class of a run becomes the kind of the term made from it.
enum CharClass : int {
  CC_DELIM = 0,        // line breaks, brackets and quotes: always split
  CC_HALF_PUNCT = 1,   // , .
  CC_FULL_PUNCT = 2,   // 、 。 ， ．
  CC_BLANK = 3,        // tab, space, |, ideographic space
  CC_OTHER = 4,        // everything not listed elsewhere
  CC_HYPHEN = 5,       // -
  CC_HALF_DIGIT = 6,   // 0-9
  CC_HALF_ALPHA = 7,   // A-Z, ^ _ ` a-z, apostrophe
  CC_FULL_DIGIT = 8,   // ０-９
  CC_FULL_ALPHA = 9,   // Ａ-Ｚ ａ-ｚ
  CC_HIRAGANA = 10,    // U+3040-U+309F
  CC_KATAKANA = 11,    // U+30A0-U+30FF
  CC_KANJI = 12,       // 々 and U+4E00-U+9FFF
};

// The kind of a term: a CharClass value, or TK_COMPOUND for a word joined
// from runs of different classes.
enum TermKind : int {
  TK_COMPOUND = 13,
};

// One CharClass per code unit, built from the rows of char_class.cpp.
extern const std::array<std::uint8_t, 0x10000> kClassTable;

// The class of one code unit: a constant-time table lookup, any 16-bit value.
// Inline, since the analysis asks it of every code unit of the text.
inline CharClass ClassOf(char16_t u) noexcept { return static_cast<CharClass>(kClassTable[u]); }

// The name under which the result list shows a kind ("漢字", "複合語", ...);
// empty for kinds without a name (everything outside 6 to 13).
std::u16string_view KindName(int nKind) noexcept;

}  // namespace lexorin
