// Telling a text's encoding from its first bytes, for files read without a
// named encoding. The rules, in the order they are applied:
//   1. a byte-order mark (EF BB BF, FF FE, FE FF) names the encoding;
//   2. NUL bytes where the high bytes of ASCII characters would be in one
//      byte order mean UTF-16 in that order (Utf16ByNulBytes);
//   3. 7-bit text with an ISO-2022-JP escape to a kanji set is ISO-2022-JP;
//   4. anything else is tried as UTF-8 first: valid UTF-8 is read as UTF-8;
//   5. then Shift_JIS and EUC-JP, in the order a statistical detector
//      (uchardet) suggests, EUC-JP first when it names neither.
// A candidate is taken only when it decodes the whole input cleanly.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "text/text_encodings.h"

namespace lexorin {

struct ByteOrderMark {
  std::string_view strBytes;
  TextEncoding nEncoding;
};

// The mark head starts with, or nullptr.
const ByteOrderMark* FindByteOrderMark(std::string_view head) noexcept;

// The UTF-16 readings head's NUL bytes point to, the likelier first; empty
// when there are none. A reading counts when it has at least one ASCII
// character (a NUL byte as its high byte), no NUL character and no lone
// surrogate, and head is either not valid UTF-8 or at least half ASCII
// characters in that reading (UTF-16 of plain ASCII is valid UTF-8, while
// UTF-8 text with a stray NUL byte is not mostly NULs). The likelier
// reading has more ASCII characters; little-endian on a tie.
std::vector<TextEncoding> Utf16ByNulBytes(std::string_view head);

// Whether head is 7-bit text that switches to a kanji set the way
// ISO-2022-JP does (ESC $ @ or ESC $ B).
bool LooksLikeIso2022Jp(std::string_view head) noexcept;

// The encodings to try, in order, for an input without a mark that starts
// with head (rules 2 to 4; the legacy ones follow UTF-8 when it fails).
std::vector<TextEncoding> FirstCandidates(std::string_view head);

// Shift_JIS and EUC-JP in the order to try them once UTF-8 has failed
// (rule 5). Real Shift_JIS text almost never decodes as EUC-JP, while
// EUC-JP text often decodes as Shift_JIS, hence EUC-JP first by default.
std::array<TextEncoding, 2> LegacyCandidates(std::string_view head);

}  // namespace lexorin
