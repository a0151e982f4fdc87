// The character-class table: each row gives a range of code units and its
// class. Every code unit not in a row is CC_OTHER. The rows are disjoint.
#include "analysis/char_class.h"

#include <array>

namespace lexorin {
namespace {

struct ClassRow {
  char16_t uFirst;
  char16_t uLast;
  CharClass nClass;
};

constexpr ClassRow kClassRows[] = {
    // CC_DELIM: line breaks, quotation mark, brackets of every width (34)
    {0x000A, 0x000A, CC_DELIM},  // LF
    {0x000D, 0x000D, CC_DELIM},  // CR
    {0x0022, 0x0022, CC_DELIM},  // "
    {0x0028, 0x0029, CC_DELIM},  // ( )
    {0x003C, 0x003C, CC_DELIM},  // <
    {0x003E, 0x003E, CC_DELIM},  // >
    {0x005B, 0x005B, CC_DELIM},  // [
    {0x005D, 0x005D, CC_DELIM},  // ]
    {0x007B, 0x007B, CC_DELIM},  // {
    {0x007D, 0x007D, CC_DELIM},  // }
    {0x00AB, 0x00AB, CC_DELIM},  // «
    {0x00BB, 0x00BB, CC_DELIM},  // »
    {0x2046, 0x2046, CC_DELIM},  // ⁆ (its opener ⁅ is CC_OTHER)
    {0x226A, 0x226B, CC_DELIM},  // ≪ ≫
    {0x3008, 0x3009, CC_DELIM},  // 〈 〉
    {0x300C, 0x300F, CC_DELIM},  // 「 」 『 』
    {0x3011, 0x3011, CC_DELIM},  // 】 (its opener 【 is CC_OTHER)
    {0x3014, 0x3015, CC_DELIM},  // 〔 〕
    {0x3017, 0x3017, CC_DELIM},  // 〗
    {0x3019, 0x3019, CC_DELIM},  // 〙
    {0xFF08, 0xFF09, CC_DELIM},  // （ ）
    {0xFF1C, 0xFF1C, CC_DELIM},  // ＜
    {0xFF1E, 0xFF1E, CC_DELIM},  // ＞
    {0xFF3B, 0xFF3B, CC_DELIM},  // ［
    {0xFF3D, 0xFF3D, CC_DELIM},  // ］
    {0xFF5D, 0xFF5D, CC_DELIM},  // ｝ (its opener ｛ is CC_OTHER)

    {0x002C, 0x002C, CC_HALF_PUNCT},  // ,
    {0x002E, 0x002E, CC_HALF_PUNCT},  // .
    {0x3001, 0x3002, CC_FULL_PUNCT},  // 、 。
    {0xFF0C, 0xFF0C, CC_FULL_PUNCT},  // ，
    {0xFF0E, 0xFF0E, CC_FULL_PUNCT},  // ．

    {0x0009, 0x0009, CC_BLANK},  // tab
    {0x0020, 0x0020, CC_BLANK},  // space
    {0x007C, 0x007C, CC_BLANK},  // |
    {0x3000, 0x3000, CC_BLANK},  // ideographic space

    {0x002D, 0x002D, CC_HYPHEN},  // -

    {0x0030, 0x0039, CC_HALF_DIGIT},  // 0-9
    {0x0027, 0x0027, CC_HALF_ALPHA},  // '
    {0x0041, 0x005A, CC_HALF_ALPHA},  // A-Z
    {0x005E, 0x007A, CC_HALF_ALPHA},  // ^ _ ` a-z (but not the backslash)
    {0xFF10, 0xFF19, CC_FULL_DIGIT},  // ０-９
    {0xFF21, 0xFF3A, CC_FULL_ALPHA},  // Ａ-Ｚ
    {0xFF41, 0xFF5A, CC_FULL_ALPHA},  // ａ-ｚ
    {0x3040, 0x309F, CC_HIRAGANA},    // whole hiragana block
    {0x30A0, 0x30FF, CC_KATAKANA},    // whole katakana block, ・ and ー included
    {0x3005, 0x3005, CC_KANJI},       // 々
    {0x4E00, 0x9FFF, CC_KANJI},       // CJK unified ideographs
};

// One byte per code unit, built from the rows at compile time.
constexpr std::array<std::uint8_t, 0x10000> BuildClassTable() {
  std::array<std::uint8_t, 0x10000> table{};
  for (auto& c : table) c = CC_OTHER;
  for (const ClassRow& row : kClassRows)
    for (std::uint32_t u = row.uFirst; u <= row.uLast; ++u) table[u] = static_cast<std::uint8_t>(row.nClass);
  return table;
}


constexpr std::u16string_view kKindNames[] = {
    u"半角数字",  // 6
    u"半角英字",  // 7
    u"全角数字",  // 8
    u"全角英字",  // 9
    u"ひらがな",  // 10
    u"カタカナ",  // 11
    u"漢字",      // 12
    u"複合語",    // 13
};

}  // namespace

constinit const std::array<std::uint8_t, 0x10000> kClassTable = BuildClassTable();

std::u16string_view KindName(int nKind) noexcept {
  if (nKind < CC_HALF_DIGIT || nKind > TK_COMPOUND) return {};
  return kKindNames[nKind - CC_HALF_DIGIT];
}

}  // namespace lexorin
