#include "term_merge.h"

#include <functional>
#include <utility>

namespace lexorin {

// Open-addressing index from a text to the position of its representative in
// the store. Keys live in the store itself: a representative never moves once
// it is indexed, so its text can be compared in place.
class TextIndex {
 public:
  explicit TextIndex(const TermStore& store) : m_store(store) { Rehash(64); }

  // The position of the representative of strText, or kNone.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t Find(std::u16string_view strText, std::size_t nHash) const {
    for (std::size_t i = nHash & m_mask;; i = (i + 1) & m_mask) {
      const Slot& slot = m_slots[i];
      if (slot.index == kNone) return kNone;
      if (slot.hash == nHash && m_store[slot.index].GetText() == strText) return slot.index;
    }
  }

  void Insert(std::size_t nIndex, std::size_t nHash) {
    if ((m_count + 1) * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
    Place({nHash, nIndex});
    ++m_count;
  }

 private:
  struct Slot {
    std::size_t hash;
    std::size_t index;
  };

  void Place(const Slot& slot) {
    std::size_t i = slot.hash & m_mask;
    while (m_slots[i].index != kNone) i = (i + 1) & m_mask;
    m_slots[i] = slot;
  }

  void Rehash(std::size_t nSize) {
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(nSize, Slot{0, kNone}));
    m_mask = nSize - 1;
    for (const Slot& slot : old)
      if (slot.index != kNone) Place(slot);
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
