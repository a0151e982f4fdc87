// A rule table of function words at one end of a text (endings or beginnings)
// and a constant-time index that finds the longest rule matching a text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lexorin {

// One trimming rule: when strAffix is the longest rule that matches the end
// (or start) of a text, nCut code units are removed from that end. A cut of
// 0 removes nothing and so shields the text from the shorter rules.
struct AffixRule {
  std::u16string_view strAffix;
  int nCut;
};

// Which end of a text the rules of an index are matched against.
enum AffixEnd : int { AFFIX_AT_END = 0, AFFIX_AT_START = 1 };

// Finds the longest rule whose affix sits at one end of a text. Every code
// unit that occurs in some affix gets a one-byte number; the code units at
// that end, read outward, pack into a key (one byte each), so a key names
// one string of up to six code units. A hash table holds the key of every
// affix and of every shorter piece of one read from the same end: a trie
// over the affixes. A lookup walks outward from the end one code unit at a
// time while the piece read so far is in the table, and the last rule met on
// the way is the longest that matches. It reads at most six code units and
// usually stops after one or two probes. The whole index takes about 17
// kilobytes, so it stays in the cache next to the store it is used on.
// Built at compile time.
class CAffixIndex {
 public:
  static constexpr std::size_t kMaxAffix = 6;

  constexpr CAffixIndex(std::span<const AffixRule> rules, AffixEnd end) : m_nEnd(end) {
    int nUnits = 0;
    for (const AffixRule& rule : rules) {
      // An impossible rule stops the compilation (a throw is not a constant expression).
      if (rule.strAffix.empty() || rule.strAffix.size() > kMaxAffix || rule.nCut < 0 ||
          rule.nCut > static_cast<int>(rule.strAffix.size()))
        throw "affix rule of a bad length or cut";
      for (char16_t u : rule.strAffix) {
        if (UnitNumber(u) == 0) {
          if (++nUnits > 255) throw "too many distinct code units in the affixes";
          AddUnit(u, static_cast<std::uint8_t>(nUnits));
        }
      }
    }
    std::size_t nNodes = 0;
    for (const AffixRule& rule : rules) {
      std::uint64_t key = 0;
      for (std::size_t k = 0; k < rule.strAffix.size(); ++k) {
        key |= PackedUnit(UnitAt(rule.strAffix, k), k);
        std::size_t i = SlotOf(key);
        while (m_arrSlots[i] != 0 && KeyOf(m_arrSlots[i]) != key) i = (i + 1) & kSlotMask;
        if (m_arrSlots[i] == 0) {
          if (++nNodes * 2 > kSlots) throw "affix table too large for its hash table";
          m_arrSlots[i] = key << 8;  // a piece of an affix, no rule yet
        }
        if (k + 1 == rule.strAffix.size()) {
          if ((m_arrSlots[i] & 0xFF) != 0) throw "two rules with the same affix";
          m_arrSlots[i] |= static_cast<std::uint64_t>(rule.nCut + 1);
        }
      }
    }
  }

  // The cut of the longest rule that matches the text at this index's end,
  // or 0 when no rule matches (or the longest one shields).
  constexpr int LongestMatchCut(std::u16string_view text) const noexcept {
    const std::size_t nMax = text.size() < kMaxAffix ? text.size() : kMaxAffix;
    int nCut = 0;
    std::uint64_t key = 0;
    for (std::size_t k = 0; k < nMax; ++k) {
      const std::uint64_t packed = PackedUnit(UnitAt(text, k), k);
      if (packed == 0) break;  // no affix holds this code unit
      key |= packed;
      const std::uint64_t slot = Find(key);
      if (slot == 0) break;  // no affix goes on like this
      if ((slot & 0xFF) != 0) nCut = static_cast<int>(slot & 0xFF) - 1;
    }
    return nCut;
  }

 private:
  // A slot is the key shifted up by 8, or'ed with 0 for a mere piece of an
  // affix or 1 + the cut for a rule; 0 is an empty slot (no key is 0).
  static constexpr std::size_t kSlots = 2048;  // at least twice the pieces of any table
  static constexpr std::size_t kSlotMask = kSlots - 1;
  // Code units outside the kana block (the kanji of the affixes) are
  // numbered through a small open-addressing table.
  static constexpr std::size_t kOtherSlots = 128;
  static constexpr char16_t kKanaBlock = 0x3000;  // U+3000 to U+30FF: numbered directly

  // The k-th code unit counted from this index's end.
  constexpr char16_t UnitAt(std::u16string_view text, std::size_t k) const noexcept {
    return m_nEnd == AFFIX_AT_END ? text[text.size() - 1 - k] : text[k];
  }
  static constexpr std::size_t OtherSlotOf(char16_t u) noexcept { return (u * 40503u >> 9) & (kOtherSlots - 1); }
  constexpr std::uint8_t UnitNumber(char16_t u) const noexcept {
    if (static_cast<unsigned>(u - kKanaBlock) < 0x100) return m_arrKanaNumber[u - kKanaBlock];
    if (((m_arrOtherSeen[(u >> 6) & 3] >> (u & 63)) & 1) == 0) return 0;  // most kanji end here
    for (std::size_t i = OtherSlotOf(u);; i = (i + 1) & (kOtherSlots - 1)) {
      if (m_arrOtherUnit[i] == u) return m_arrOtherNumber[i];
      if (m_arrOtherNumber[i] == 0) return 0;
    }
  }
  constexpr void AddUnit(char16_t u, std::uint8_t nNumber) {
    if (static_cast<unsigned>(u - kKanaBlock) < 0x100) {
      m_arrKanaNumber[u - kKanaBlock] = nNumber;
      return;
    }
    std::size_t i = OtherSlotOf(u);
    for (std::size_t nTried = 0; m_arrOtherNumber[i] != 0; i = (i + 1) & (kOtherSlots - 1))
      if (++nTried == kOtherSlots / 2) throw "too many code units outside the kana block";
    m_arrOtherUnit[i] = u;
    m_arrOtherNumber[i] = nNumber;
    m_arrOtherSeen[(u >> 6) & 3] |= std::uint64_t{1} << (u & 63);
  }
  constexpr std::uint64_t PackedUnit(char16_t u, std::size_t k) const noexcept {
    return static_cast<std::uint64_t>(UnitNumber(u)) << (8 * k);
  }
  static constexpr std::uint64_t KeyOf(std::uint64_t slot) noexcept { return slot >> 8; }
  static constexpr std::size_t SlotOf(std::uint64_t key) noexcept {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 53) & kSlotMask;
  }
  // The slot holding key, or 0.
  constexpr std::uint64_t Find(std::uint64_t key) const noexcept {
    for (std::size_t i = SlotOf(key);; i = (i + 1) & kSlotMask) {
      if (m_arrSlots[i] == 0) return 0;
      if (KeyOf(m_arrSlots[i]) == key) return m_arrSlots[i];
    }
  }

  AffixEnd m_nEnd;
  std::array<std::uint8_t, 0x100> m_arrKanaNumber{};     // 0: in no affix
  std::array<char16_t, kOtherSlots> m_arrOtherUnit{};
  std::array<std::uint8_t, kOtherSlots> m_arrOtherNumber{};  // 0: empty slot
  std::array<std::uint64_t, 4> m_arrOtherSeen{};  // bit (u mod 256) set for each such u: a quick no
  std::array<std::uint64_t, kSlots> m_arrSlots{};
};

}  // namespace lexorin
