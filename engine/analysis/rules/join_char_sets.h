// The single kana that decide whether the compound join puts two neighbouring
// entries together. The lists are the data; CCodeUnitSet turns each into a
// bit set for a constant-time membership test.
#pragma once

#include <array>
#include <cstdint>
#include <cstddef>
#include <string_view>

namespace lexorin {

// Last code units of a hiragana entry that keep it apart from a following
// kanji word in key-phrase mode: particles and inflection endings (44).
inline constexpr char16_t kHiraganaEndsBeforeKanji[] = {
    u'あ', u'い', u'う', u'え', u'か', u'が', u'き', u'く', u'ぐ', u'け', u'げ',
    u'ざ', u'し', u'す', u'ず', u'せ', u'ぜ', u'そ', u'ぞ', u'た', u'だ', u'ち',
    u'つ', u'て', u'で', u'と', u'ど', u'な', u'に', u'の', u'は', u'ば', u'び',
    u'へ', u'め', u'も', u'ゃ', u'や', u'よ', u'ら', u'り', u'ろ', u'を', u'ん',
};

// First code units of an entry that continue the kanji word before it:
// okurigana and inflections, and the katakana ッ and ヶ (48).
inline constexpr char16_t kKanjiWordContinuations[] = {
    u'い', u'う', u'え', u'か', u'が', u'き', u'ぎ', u'く', u'ぐ', u'け', u'げ', u'こ',
    u'ご', u'さ', u'し', u'じ', u'す', u'ず', u'せ', u'ぜ', u'た', u'ち', u'っ', u'つ',
    u'づ', u'て', u'な', u'ぬ', u'ね', u'ば', u'び', u'ぶ', u'べ', u'ぼ', u'ま', u'み',
    u'む', u'め', u'や', u'ら', u'り', u'る', u'れ', u'ろ', u'わ', u'ん', u'ッ', u'ヶ',
};

// First code units of an entry that continue the compound before it (15).
inline constexpr char16_t kCompoundContinuations[] = {
    u'い', u'え', u'き', u'け', u'さ', u'し', u'せ', u'そ',
    u'ち', u'っ', u'に', u'み', u'り', u'る', u'わ',
};

// A set of code units of the block U+3000 to U+30FF (kana and CJK marks).
class CCodeUnitSet {
 public:
  template <std::size_t N>
  constexpr explicit CCodeUnitSet(const char16_t (&units)[N]) : CCodeUnitSet(std::u16string_view(units, N)) {}
  constexpr explicit CCodeUnitSet(std::u16string_view units) {
    for (char16_t u : units) {
      if (u < kFirst || u > kFirst + 0xFF) throw "code unit outside U+3000 to U+30FF";
      const unsigned nOff = u - kFirst;
      m_arrBits[nOff / 64] |= std::uint64_t{1} << (nOff % 64);
    }
  }

  constexpr bool Contains(char16_t u) const noexcept {
    const unsigned nOff = static_cast<unsigned>(u) - kFirst;  // wraps below the block
    return nOff <= 0xFF && ((m_arrBits[nOff / 64] >> (nOff % 64)) & 1) != 0;
  }

 private:
  static constexpr unsigned kFirst = 0x3000;
  std::array<std::uint64_t, 4> m_arrBits{};
};

}  // namespace lexorin
