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
// unit that occurs in some affix gets a one-byte number; the code units at
// that end, read outward, pack into a 64-bit key (one byte each), so a key
// names one string of up to six code units. A hash table holds the key of
// every affix and of every shorter piece of one read from the same end: a
// trie over the affixes. A lookup walks outward from the end one code unit
// at a time while the piece read so far is in the table, and the last rule
// met on the way is the longest that matches. It reads at most six code
// units and usually stops after one or two probes. Built at compile time.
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
    std::size_t nNodes = 0;
    for (const AffixRule& rule : rules) {
      std::uint64_t key = 0;
      for (std::size_t k = 0; k < rule.affix.size(); ++k) {
        key |= PackedUnit(UnitAt(rule.affix, k), k);
        std::size_t i = SlotOf(key);
        while (m_slots[i].key != 0 && m_slots[i].key != key) i = (i + 1) & kSlotMask;
        if (m_slots[i].key == 0) {
          if (++nNodes * 2 > kSlots) throw "affix table too large for its hash table";
          m_slots[i].key = key;
        }
        if (k + 1 == rule.affix.size()) {
          if (m_slots[i].cut != kNotARule) throw "two rules with the same affix";
          m_slots[i].cut = static_cast<std::int8_t>(rule.cut);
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
      const Slot* pSlot = Find(key);
      if (pSlot == nullptr) break;  // no affix goes on like this
      if (pSlot->cut != kNotARule) nCut = pSlot->cut;
    }
    return nCut;
  }

 private:
  static constexpr std::int8_t kNotARule = -1;
  struct Slot {
    std::uint64_t key = 0;         // 0: empty (no code unit packs to 0)
    std::int8_t cut = kNotARule;   // kNotARule: only a piece of longer affixes
  };
  static constexpr std::size_t kSlots = 2048;  // at least twice the pieces of any table
  static constexpr std::size_t kSlotMask = kSlots - 1;

  // The k-th code unit counted from this index's end.
  constexpr char16_t UnitAt(std::u16string_view text, std::size_t k) const noexcept {
    return m_end == AffixEnd::kEnd ? text[text.size() - 1 - k] : text[k];
  }
  constexpr std::uint64_t PackedUnit(char16_t u, std::size_t k) const noexcept {
    return static_cast<std::uint64_t>(m_unitNumber[u]) << (8 * k);
  }
  static constexpr std::size_t SlotOf(std::uint64_t key) noexcept {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 53) & kSlotMask;
  }
  constexpr const Slot* Find(std::uint64_t key) const noexcept {
    for (std::size_t i = SlotOf(key);; i = (i + 1) & kSlotMask) {
      if (m_slots[i].key == key) return &m_slots[i];
      if (m_slots[i].key == 0) return nullptr;
    }
  }

  AffixEnd m_end;
  std::array<std::uint8_t, 0x10000> m_unitNumber{};  // 0: in no affix
  std::array<Slot, kSlots> m_slots{};
};

}  // namespace lexorin
