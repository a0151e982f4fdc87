#include "term_merge.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace lexorin {

// Open-addressing index from a text to the position of its representative in
// the store. Keys live in the store itself and are compared there by
// position, which stays valid as the store grows. A slot holds 32 bits of the
// text's hash and the position plus one (0: empty), eight bytes, so the table
// stays small enough to keep its busy part in the caches.
class TextIndex {
 public:
  explicit TextIndex(const TermStore& store) : m_store(store) { Rehash(1024); }

  // The position of the representative of strText, or kNone.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t Find(std::u16string_view strText, std::size_t nHash) const {
    const std::uint32_t nTag = static_cast<std::uint32_t>(nHash);
    for (std::size_t i = nTag & m_mask;; i = (i + 1) & m_mask) {
      const Slot& slot = m_slots[i];
      if (slot.indexPlusOne == 0) return kNone;
      if (slot.tag == nTag && m_store[slot.indexPlusOne - 1].GetText() == strText) return slot.indexPlusOne - 1;
    }
  }

  void Insert(std::size_t nIndex, std::size_t nHash) {
    if ((m_count + 1) * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
    // Positions fit: occurrence positions are 32-bit, and every entry has its own.
    Place({static_cast<std::uint32_t>(nHash), static_cast<std::uint32_t>(nIndex + 1)});
    ++m_count;
  }

 private:
  struct Slot {
    std::uint32_t tag;
    std::uint32_t indexPlusOne;
  };

  void Place(const Slot& slot) {
    std::size_t i = slot.tag & m_mask;
    while (m_slots[i].indexPlusOne != 0) i = (i + 1) & m_mask;
    m_slots[i] = slot;
  }

  void Rehash(std::size_t nSize) {
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(nSize, Slot{0, 0}));
    m_mask = nSize - 1;
    for (const Slot& slot : old)
      if (slot.indexPlusOne != 0) Place(slot);
  }

  const TermStore& m_store;
  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
  std::size_t m_count = 0;
};

bool IsDroppedCandidate(const CTermEntry& entry) noexcept {
  const int nKind = entry.GetKind();
  if (nKind == CC_OTHER || nKind == CC_HALF_DIGIT || nKind == CC_FULL_DIGIT) return true;
  if (entry.GetLength() <= 1) return true;
  return nKind == CC_HIRAGANA && entry.GetFreq() == 1;
}

void MergeDuplicates(TermStore& store) {
  TermStore candidates = std::move(store);
  store = TermStore();
  TermMerger merger(store);
  merger.Add(candidates);
  store.shrink_to_fit();
}

TermMerger::TermMerger(TermStore& store) : m_store(store), m_pIndex(std::make_unique<TextIndex>(store)) {}

TermMerger::~TermMerger() = default;

void TermMerger::Add(TermStore& candidates) {
  const std::hash<std::u16string_view> hasher;
  for (CTermEntry& entry : candidates) {
    if (IsDroppedCandidate(entry)) continue;
    const std::u16string_view strText = entry.GetText();
    const std::size_t nHash = hasher(strText);
    const std::size_t nRep = m_pIndex->Find(strText, nHash);
    if (nRep != TextIndex::kNone) {
      CTermEntry& rep = m_store[nRep];
      rep.SetFreq(rep.GetFreq() + 1);
      rep.m_arrOccur.push_back(entry.m_arrOccur.front());
      continue;
    }
    m_store.push_back(std::move(entry));
    m_pIndex->Insert(m_store.size() - 1, nHash);
  }
}

}  // namespace lexorin
