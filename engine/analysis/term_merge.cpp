// The merge of candidates into one store entry per distinct text.
#include "analysis/term_merge.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "analysis/exclusion_precheck.h"
#include "platform/prefetch.h"

namespace lexorin {
namespace {

// The hash of a text for the index: eight bytes at a time, each multiplied
// in and folded; quicker than std::hash on the short texts that make up
// most candidates, and well spread over the low 32 bits, which place a text
// in the index and tag its slot.
std::size_t TextHash(std::u16string_view text) noexcept {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t n = text.size() * sizeof(char16_t);
  std::uint64_t h = n * kMul;
  auto mix = [&h](std::uint64_t w) {
    h = (h ^ w) * kMul;
    h ^= h >> 29;
  };
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    mix(w);
  }
  if (n != 0) {
    // Two, four or six bytes left.
    std::uint64_t w = 0;
    if (n >= 4) {
      std::uint32_t w4;
      std::memcpy(&w4, p, 4);
      w = w4;
      p += 4;
      n -= 4;
    }
    if (n != 0) {
      std::uint16_t w2;
      std::memcpy(&w2, p, 2);
      w |= static_cast<std::uint64_t>(w2) << 32;
    }
    mix(w ^ (std::uint64_t{1} << 63));
  }
  h *= 0xBF58476D1CE4E5B9ull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

// Whether two texts are equal, compared as bytes: std::char_traits<char16_t>
// compares one code unit at a time.
bool SameText(std::u16string_view a, std::u16string_view b) noexcept {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace

// Open-addressing index from a text to the position of its representative in
// the store. Keys live in the store itself and are compared there by
// position, which stays valid as the store grows. A slot holds 32 bits of the
// text's hash and the position plus one (0: empty), eight bytes, so the table
// stays small enough to keep its busy part in the caches.
class CTextIndex {
 public:
  explicit CTextIndex(const TermStore& store) : m_lstStore(store) { Rehash(1024); }

  // The position of the representative of strText, or kNone.
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t Find(std::u16string_view strText, std::size_t nHash) const {
    const std::uint32_t nTag = static_cast<std::uint32_t>(nHash);
    for (std::size_t i = nTag & m_nMask;; i = (i + 1) & m_nMask) {
      const Slot& slot = m_arrSlots[i];
      if (slot.nIndexPlusOne == 0) return kNone;
      if (slot.nTag == nTag && SameText(m_lstStore[slot.nIndexPlusOne - 1].GetText(), strText))
        return slot.nIndexPlusOne - 1;
    }
  }

  // The tag of each entry's text, in store order: the 32 bits of its hash
  // that place and tag it, all a lookup needs of the hash.
  const std::vector<std::uint32_t>& EntryTags() const noexcept { return m_arrTags; }

  // Room for nEntries without a rehash.
  void Reserve(std::size_t nEntries) {
    if (nEntries * 2 > m_arrSlots.size()) Rehash(std::bit_ceil(nEntries * 2));
    m_arrTags.reserve(nEntries);
  }

  // Entries are inserted in store order, each once.
  void Insert(std::size_t nIndex, std::size_t nHash) {
    assert(nIndex == m_arrTags.size());
    if ((m_arrTags.size() + 1) * 2 > m_arrSlots.size()) Rehash(m_arrSlots.size() * 2);
    // Positions fit: occurrence positions are 32-bit, and every entry has its own.
    const auto nTag = static_cast<std::uint32_t>(nHash);
    Place({nTag, static_cast<std::uint32_t>(nIndex + 1)});
    m_arrTags.push_back(nTag);
  }

  // Hints for a lookup to come, one step of it each, so that a batch of
  // lookups waits on memory once rather than once per lookup per step:
  // the text's home slot; the representative the home slot names, when its
  // tag matches; that representative's text when it is not stored inline.
  void PrefetchSlot(std::size_t nHash) const noexcept { PrefetchForRead(&m_arrSlots[nHash & m_nMask]); }
  const CTermEntry* PrefetchRepresentative(std::size_t nHash) const noexcept {
    const Slot& slot = m_arrSlots[static_cast<std::uint32_t>(nHash) & m_nMask];
    if (slot.nIndexPlusOne == 0 || slot.nTag != static_cast<std::uint32_t>(nHash)) return nullptr;
    const CTermEntry* pRep = &m_lstStore[slot.nIndexPlusOne - 1];
    PrefetchForRead(pRep);
    return pRep;
  }

 private:
  struct Slot {
    std::uint32_t nTag;
    std::uint32_t nIndexPlusOne;
  };

  void Place(const Slot& slot) {
    std::size_t i = slot.nTag & m_nMask;
    while (m_arrSlots[i].nIndexPlusOne != 0) i = (i + 1) & m_nMask;
    m_arrSlots[i] = slot;
  }

  void Rehash(std::size_t nSize) {
    std::vector<Slot> slots(nSize, Slot{0, 0});
    std::vector<Slot> old = std::exchange(m_arrSlots, std::move(slots));
    m_nMask = nSize - 1;
    for (const Slot& slot : old)
      if (slot.nIndexPlusOne != 0) Place(slot);
  }

  const TermStore& m_lstStore;
  std::vector<Slot> m_arrSlots;
  std::size_t m_nMask = 0;
  std::vector<std::uint32_t> m_arrTags;  // one per entry, in store order
};

CTermMerger::CTermMerger(TermStore& store) : m_lstStore(store), m_pIndex(std::make_unique<CTextIndex>(store)) {}

CTermMerger::~CTermMerger() = default;

// Japanese prose gives about one surviving candidate in eight code units,
// and one distinct term in forty.
void CTermMerger::ExpectText(std::size_t nUnits) {
  m_arrLater.reserve(m_arrLater.size() + nUnits / 8);
  m_pIndex->Reserve(m_lstStore.size() + nUnits / 40);
}

void CTermMerger::AddOne(const Candidate& c, std::size_t nHash) {
  const std::size_t nRep = m_pIndex->Find(c.GetText(), nHash);
  if (nRep != CTextIndex::kNone) {
    CTermEntry& rep = m_lstStore[nRep];
    rep.SetFreq(rep.GetFreq() + 1);
    m_arrLater.push_back({static_cast<std::uint32_t>(nRep), c.nPos});
    return;
  }
  CTermEntry& entry = m_lstStore.emplace_back();
  entry.SetText(c.GetText());
  entry.SetKind(c.GetKind());
  entry.SetFreq(1);
  entry.m_arrOccur.push_back(TermOccurrence{c.nPos});
  // Found while the text is in the caches, rather than at the first refresh.
  entry.SetRuleVerdicts(BuiltInRuleVerdicts(c.GetText()));
  m_pIndex->Insert(m_lstStore.size() - 1, nHash);
}

void CTermMerger::Add(const CCandidateBatch& candidates) {
  // The survivors first, without a branch per candidate: which ones the
  // merge drops follows the text and defeats branch prediction.
  m_arrPending.resize(candidates.size());
  std::size_t nSurvivors = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    m_arrPending[nSurvivors].nCandidate = i;
    nSurvivors += IsDroppedCandidate(candidates[i]) ? 0 : 1;
  }
  m_arrPending.resize(nSurvivors);
  for (Pending& p : m_arrPending) {
    p.nHash = TextHash(candidates[p.nCandidate].GetText());
    p.pRep = nullptr;
    m_pIndex->PrefetchSlot(p.nHash);
  }
  PrefetchPending(m_arrPending);
  for (const Pending& p : m_arrPending) AddOne(candidates[p.nCandidate], p.nHash);
}

std::vector<std::uint32_t> CTermMerger::TextHashes() const { return m_pIndex->EntryTags(); }

void CTermMerger::FindRepresentatives(const TermStore& later, const std::vector<std::uint32_t>& laterHashes,
                                      std::size_t nBegin, std::size_t nEnd, std::uint32_t* pReps) const {
  constexpr std::size_t kChunk = 512;  // lookups prefetched together
  std::vector<Pending> pending;
  pending.reserve(kChunk);
  for (std::size_t nChunk = nBegin; nChunk < nEnd; nChunk += kChunk) {
    const std::size_t nChunkEnd = std::min(nEnd, nChunk + kChunk);
    pending.clear();
    for (std::size_t i = nChunk; i < nChunkEnd; ++i) {
      pending.push_back({laterHashes[i], i, nullptr});
      m_pIndex->PrefetchSlot(laterHashes[i]);
    }
    PrefetchPending(pending);
    // A text met again is compared with its representative's.
    for (const Pending& p : pending)
      if (p.pRep) PrefetchForRead(later[p.nCandidate].GetText().data());
    for (const Pending& p : pending) {
      const std::size_t nRep = m_pIndex->Find(later[p.nCandidate].GetText(), p.nHash);
      pReps[p.nCandidate] = nRep == CTextIndex::kNone ? kNoRepresentative : static_cast<std::uint32_t>(nRep);
    }
  }
}

void CTermMerger::AddMerged(TermStore& later, const std::vector<std::uint32_t>& laterHashes) {
  if (laterHashes.size() != later.size()) throw std::invalid_argument("AddMerged: one hash per entry expected");
  // All lookups first, while the store and the index stay as they are; then
  // new texts join the store in their order, and the representatives of
  // texts met again get their additions.
  std::vector<std::uint32_t> reps(later.size());
  FindRepresentatives(later, laterHashes, 0, later.size(), reps.data());
  const std::size_t nOld = m_lstStore.size();
  const std::size_t nNew = static_cast<std::size_t>(std::count(reps.begin(), reps.end(), kNoRepresentative));
  m_pIndex->Reserve(nOld + nNew);
  m_lstStore.resize(nOld + nNew);
  CTermEntry* const pStore = m_lstStore.data();
  // Their slots in the index are fetched a few entries ahead.
  constexpr std::size_t kSlotAhead = 16;
  std::size_t nTo = nOld;
  for (std::size_t i = 0; i < later.size(); ++i) {
    if (i + kSlotAhead < later.size() && reps[i + kSlotAhead] == kNoRepresentative)
      m_pIndex->PrefetchSlot(laterHashes[i + kSlotAhead]);
    if (reps[i] != kNoRepresentative) continue;
    pStore[nTo] = std::move(later[i]);
    m_pIndex->Insert(nTo, laterHashes[i]);
    ++nTo;
  }
  // A representative's entry, then its records, are fetched some entries
  // ahead of adding to them.
  constexpr std::size_t kEntryAhead = 16, kRecordsAhead = 8;
  const std::size_t nLater = later.size();
  for (std::size_t i = 0; i < nLater; ++i) {
    if (i + kEntryAhead < nLater && reps[i + kEntryAhead] != kNoRepresentative)
      PrefetchForRead(&pStore[reps[i + kEntryAhead]]);
    if (i + kRecordsAhead < nLater && reps[i + kRecordsAhead] != kNoRepresentative)
      pStore[reps[i + kRecordsAhead]].m_arrOccur.PrefetchRecords();
    if (reps[i] == kNoRepresentative) continue;
    CTermEntry& rep = pStore[reps[i]];
    CTermEntry& entry = later[i];
    rep.SetFreq(rep.GetFreq() + entry.GetFreq());
    rep.m_arrOccur.append(entry.m_arrOccur.data(), entry.m_arrOccur.size());
    entry = CTermEntry();
  }
}

void CTermMerger::PrefetchPending(std::vector<Pending>& pending) const {
  for (Pending& p : pending) p.pRep = m_pIndex->PrefetchRepresentative(p.nHash);
  for (const Pending& p : pending)
    if (p.pRep) PrefetchForRead(p.pRep->GetText().data());
}

void CTermMerger::Finish() {
  if (m_arrLater.empty()) return;
  // Sort the later occurrences by representative, keeping their text order,
  // by counting: each representative's run starts where the runs of the
  // ones before it end.
  std::vector<std::uint32_t> runStart(m_lstStore.size() + 1, 0);
  for (const LaterOccurrence& occ : m_arrLater) ++runStart[occ.nRep + 1];
  for (std::size_t i = 0; i < m_lstStore.size(); ++i) runStart[i + 1] += runStart[i];
  std::vector<TermOccurrence> positions(m_arrLater.size());
  // Scattering advances each run's start to its end, which is the start of
  // the next run: shifting by one gives every run's start back.
  for (const LaterOccurrence& occ : m_arrLater) positions[runStart[occ.nRep]++] = TermOccurrence{occ.nPos};
  for (std::size_t i = m_lstStore.size(); i > 0; --i) runStart[i] = runStart[i - 1];
  runStart[0] = 0;
  std::vector<LaterOccurrence>().swap(m_arrLater);
  for (std::size_t i = 0; i < m_lstStore.size(); ++i)
    m_lstStore[i].m_arrOccur.append(positions.data() + runStart[i], runStart[i + 1] - runStart[i]);
}

}  // namespace lexorin
