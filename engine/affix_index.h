// A rule table of function words at one end of a text (endings or beginnings)
// and a constant-time index that finds the longest rule matching a text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lexorin {

// One trimming rule: when `affix` is the longest rule that matches the end
// (or start) of a text, `cut` code units are removed from that end. A cut of
// 0 removes nothing and so shields the text from the shorter rules.
struct AffixRule {
  std::u16string_view affix;
  int cut;
};

// Which end of a text the rules of an index are matched against.
enum class AffixEnd { kEnd, kStart };

// Finds the longest rule whose affix sits at one end of a text. Every code
// unit that occurs in some affix gets a one-byte number; the up to six code
// units at that end, read outward from the end, pack into a 64-bit key that
// identifies one affix, and the keys of the rules sit in an open-addressing
// hash table. A lookup reads at most six code units, makes at most six
// probes, and stops early at the first code unit that no affix uses.
// Built at compile time.
class AffixIndex {
 public:
  static constexpr std::size_t kMaxAffix = 6;

  constexpr AffixIndex(std::span<const AffixRule> rules, AffixEnd end) : m_end(end) {
    int nUnits = 0;
    for (const AffixRule& rule : rules) {
      // An impossible rule stops the compilation (a throw is not a constant expression).
      if (rule.affix.empty() || rule.affix.size() > kMaxAffix || rule.cut < 0 ||
          rule.cut > static_cast<int>(rule.affix.size()))
        throw "affix rule of a bad length or cut";
      for (char16_t u : rule.affix) {
        if (m_unitNumber[u] == 0) {
          if (++nUnits > 255) throw "too many distinct code units in the affixes";
          m_unitNumber[u] = static_cast<std::uint8_t>(nUnits);
        }
      }
    }
    for (const AffixRule& rule : rules) {
      std::uint64_t key = 0;
      for (std::size_t k = 0; k < rule.affix.size(); ++k) key |= PackedUnit(UnitAt(rule.affix, k), k);
      std::size_t i = SlotOf(key);
      while (m_slots[i].key != 0) {
        if (m_slots[i].key == key) throw "two rules with the same affix";
        i = (i + 1) & kSlotMask;
      }
      m_slots[i] = Slot{key, static_cast<std::int8_t>(rule.cut)};
    }
  }

  // The cut of the longest rule that matches the text at this index's end,
  // or 0 when no rule matches (or the longest one shields).
  constexpr int LongestMatchCut(std::u16string_view text) const noexcept {
    std::uint64_t keys[kMaxAffix];
    std::size_t nKeys = 0;
    std::uint64_t key = 0;
    const std::size_t nMax = text.size() < kMaxAffix ? text.size() : kMaxAffix;
    for (; nKeys < nMax; ++nKeys) {
      const std::uint64_t packed = PackedUnit(UnitAt(text, nKeys), nKeys);
      if (packed == 0) break;  // no affix holds this code unit, so none is longer
      key |= packed;
      keys[nKeys] = key;
    }
    while (nKeys > 0) {
      const int nCut = Find(keys[--nKeys]);
      if (nCut >= 0) return nCut;
    }
    return 0;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;  // 0: empty (no code unit packs to 0)
    std::int8_t cut = 0;
  };
  static constexpr std::size_t kSlots = 1024;  // over three times the rows of any table
  static constexpr std::size_t kSlotMask = kSlots - 1;

  // The k-th code unit counted from this index's end.
  constexpr char16_t UnitAt(std::u16string_view text, std::size_t k) const noexcept {
    return m_end == AffixEnd::kEnd ? text[text.size() - 1 - k] : text[k];
  }
  constexpr std::uint64_t PackedUnit(char16_t u, std::size_t k) const noexcept {
    return static_cast<std::uint64_t>(m_unitNumber[u]) << (8 * k);
  }
  static constexpr std::size_t SlotOf(std::uint64_t key) noexcept {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 54) & kSlotMask;
  }
  // The cut of the rule with this key, or -1.
  constexpr int Find(std::uint64_t key) const noexcept {
    for (std::size_t i = SlotOf(key);; i = (i + 1) & kSlotMask) {
      if (m_slots[i].key == key) return m_slots[i].cut;
      if (m_slots[i].key == 0) return -1;
    }
  }

  AffixEnd m_end;
  std::array<std::uint8_t, 0x10000> m_unitNumber{};  // 0: in no affix
  std::array<Slot, kSlots> m_slots{};
};

}  // namespace lexorin
