#include "term_merge.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "exclusion_precheck.h"
#include "huge_pages.h"
#include "own_thread.h"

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
      if (slot.tag == nTag && SameText(m_store[slot.indexPlusOne - 1].GetText(), strText)) return slot.indexPlusOne - 1;
    }
  }

  // The tag of each entry's text, in store order: the 32 bits of its hash
  // that place and tag it, all a lookup needs of the hash.
  const std::vector<std::uint32_t>& EntryTags() const noexcept { return m_tags; }

  // Room for nEntries without a rehash.
  void Reserve(std::size_t nEntries) {
    if (nEntries * 2 > m_slots.size()) Rehash(std::bit_ceil(nEntries * 2));
    m_tags.reserve(nEntries);
  }

  // Entries are inserted in store order, each once.
  void Insert(std::size_t nIndex, std::size_t nHash) {
    assert(nIndex == m_tags.size());
    if ((m_tags.size() + 1) * 2 > m_slots.size()) Rehash(m_slots.size() * 2);
    // Positions fit: occurrence positions are 32-bit, and every entry has its own.
    const auto nTag = static_cast<std::uint32_t>(nHash);
    Place({nTag, static_cast<std::uint32_t>(nIndex + 1)});
    m_tags.push_back(nTag);
  }

  // Hints for a lookup to come, one step of it each, so that a batch of
  // lookups waits on memory once rather than once per lookup per step:
  // the text's home slot; the representative the home slot names, when its
  // tag matches; that representative's text when it is not stored inline.
  void PrefetchSlot(std::size_t nHash) const noexcept { __builtin_prefetch(&m_slots[nHash & m_mask]); }
  const CTermEntry* PrefetchRepresentative(std::size_t nHash) const noexcept {
    const Slot& slot = m_slots[static_cast<std::uint32_t>(nHash) & m_mask];
    if (slot.indexPlusOne == 0 || slot.tag != static_cast<std::uint32_t>(nHash)) return nullptr;
    const CTermEntry* pRep = &m_store[slot.indexPlusOne - 1];
    __builtin_prefetch(pRep);
    return pRep;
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
    // Lookups land anywhere in the table: on huge pages they miss the
    // address translation caches far less often.
    std::vector<Slot> slots;
    ReserveHugePages(slots, nSize);
    slots.assign(nSize, Slot{0, 0});
    std::vector<Slot> old = std::exchange(m_slots, std::move(slots));
    m_mask = nSize - 1;
    for (const Slot& slot : old)
      if (slot.indexPlusOne != 0) Place(slot);
  }

  const TermStore& m_store;
  std::vector<Slot> m_slots;
  std::size_t m_mask = 0;
  std::vector<std::uint32_t> m_tags;  // one per entry, in store order
};

void MergeDuplicates(TermStore& store) {
  TermStore candidates = std::move(store);
  store = TermStore();
  TermMerger merger(store);
  merger.Add(candidates);
  merger.Finish();
  store.shrink_to_fit();
}

TermMerger::TermMerger(TermStore& store) : m_store(store), m_pIndex(std::make_unique<TextIndex>(store)) {}

TermMerger::~TermMerger() = default;

// Japanese prose gives about one surviving candidate in eight code units,
// and one distinct term in forty.
void TermMerger::ExpectText(std::size_t nUnits) {
  ReserveHugePages(m_later, m_later.size() + nUnits / 8);
  m_pIndex->Reserve(m_store.size() + nUnits / 40);
}

template <class MakeEntry>
void TermMerger::AddOne(std::u16string_view strText, std::size_t nHash, std::int32_t nPos, MakeEntry makeEntry) {
  const std::size_t nRep = m_pIndex->Find(strText, nHash);
  if (nRep != TextIndex::kNone) {
    CTermEntry& rep = m_store[nRep];
    rep.SetFreq(rep.GetFreq() + 1);
    m_later.push_back({static_cast<std::uint32_t>(nRep), nPos});
    return;
  }
  m_store.push_back(makeEntry());
  m_pIndex->Insert(m_store.size() - 1, nHash);
  if (m_bKeepVerdicts) m_verdicts.push_back(BuiltInRuleVerdicts(m_store.back().GetText()));
}

void TermMerger::Add(TermStore& candidates) {
  for (CTermEntry& entry : candidates) {
    if (IsDroppedCandidate(entry)) continue;
    AddOne(entry.GetText(), TextHash(entry.GetText()), entry.m_arrOccur.front().nPos,
           [&entry] { return std::move(entry); });
  }
}

void TermMerger::Add(const CandidateBatch& candidates) {
  // The survivors first, without a branch per candidate: which ones the
  // merge drops follows the text and defeats branch prediction.
  m_pending.resize(candidates.size());
  std::size_t nSurvivors = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    m_pending[nSurvivors].nCandidate = i;
    nSurvivors += IsDroppedCandidate(candidates[i]) ? 0 : 1;
  }
  m_pending.resize(nSurvivors);
  for (Pending& p : m_pending) {
    p.nHash = TextHash(candidates[p.nCandidate].GetText());
    p.pRep = nullptr;
    m_pIndex->PrefetchSlot(p.nHash);
  }
  PrefetchPending(m_pending);
  for (const Pending& p : m_pending) {
    const Candidate& c = candidates[p.nCandidate];
    AddOne(c.GetText(), p.nHash, c.nPos, [&c] {
      CTermEntry entry;
      entry.SetText(c.GetText());
      entry.SetKind(c.GetKind());
      entry.SetFreq(1);
      entry.m_arrOccur.push_back(TermOccurrence{c.nPos});
      return entry;
    });
  }
}

std::vector<std::uint32_t> TermMerger::TextHashes() const { return m_pIndex->EntryTags(); }

void TermMerger::FindRepresentatives(const TermStore& later, const std::vector<std::uint32_t>& laterHashes,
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
      if (p.pRep) __builtin_prefetch(later[p.nCandidate].GetText().data());
    for (const Pending& p : pending) {
      const std::size_t nRep = m_pIndex->Find(later[p.nCandidate].GetText(), p.nHash);
      pReps[p.nCandidate] = nRep == TextIndex::kNone ? kNoRepresentative : static_cast<std::uint32_t>(nRep);
    }
  }
}

void TermMerger::AddMerged(TermStore& later, const std::vector<std::uint8_t>& laterVerdicts,
                           const std::vector<std::uint32_t>& laterHashes) {
  if (laterHashes.size() != later.size()) throw std::invalid_argument("AddMerged: one hash per entry expected");
  // Lookups only read the store and the index, and each later entry has a
  // representative of its own (the later store is merged), so that the
  // lookups, and then the additions to the representatives, run on two
  // threads. A small store is not worth a thread.
  const bool bTwoThreads = later.size() >= kTwoThreadMergeEntries;
  std::vector<std::uint32_t> reps(later.size());
  RunInTwoHalves(
      later.size(),
      [&](std::size_t nBegin, std::size_t nEnd) { FindRepresentatives(later, laterHashes, nBegin, nEnd, reps.data()); },
      bTwoThreads);
  // New texts join the store in their order, on one thread, while the
  // representatives of texts met again get their additions, block by block,
  // on both threads: the first to be free takes the next block. Texts that
  // come early in a store are met again more often than later ones, so
  // blocks of the same size differ in work. The store and the index are
  // sized first: nothing moves while the other thread works on them.
  const std::size_t nOld = m_store.size();
  const std::size_t nNew = static_cast<std::size_t>(std::count(reps.begin(), reps.end(), kNoRepresentative));
  m_pIndex->Reserve(nOld + nNew);
  m_store.resize(nOld + nNew);
  if (m_bKeepVerdicts) m_verdicts.resize(nOld + nNew);
  CTermEntry* const pStore = m_store.data();
  auto addNew = [&] {
    // Their slots in the index are fetched a few entries ahead.
    constexpr std::size_t kSlotAhead = 16;
    std::size_t nTo = nOld;
    for (std::size_t i = 0; i < later.size(); ++i) {
      if (i + kSlotAhead < later.size() && reps[i + kSlotAhead] == kNoRepresentative)
        m_pIndex->PrefetchSlot(laterHashes[i + kSlotAhead]);
      if (reps[i] != kNoRepresentative) continue;
      pStore[nTo] = std::move(later[i]);
      m_pIndex->Insert(nTo, laterHashes[i]);
      if (m_bKeepVerdicts)
        m_verdicts[nTo] = i < laterVerdicts.size() ? laterVerdicts[i] : BuiltInRuleVerdicts(pStore[nTo].GetText());
      ++nTo;
    }
  };
  // A representative's entry, then its records, are fetched some entries
  // ahead of adding to them.
  constexpr std::size_t kEntryAhead = 16, kRecordsAhead = 8, kBlock = 2048;
  auto addToRepresentatives = [&](std::size_t nBegin, std::size_t nEnd) {
    for (std::size_t i = nBegin; i < nEnd; ++i) {
      if (i + kEntryAhead < nEnd && reps[i + kEntryAhead] != kNoRepresentative)
        __builtin_prefetch(&pStore[reps[i + kEntryAhead]]);
      if (i + kRecordsAhead < nEnd && reps[i + kRecordsAhead] != kNoRepresentative)
        pStore[reps[i + kRecordsAhead]].m_arrOccur.PrefetchRecords();
      if (reps[i] == kNoRepresentative) continue;
      CTermEntry& rep = pStore[reps[i]];
      CTermEntry& entry = later[i];
      rep.SetFreq(rep.GetFreq() + entry.GetFreq());
      rep.m_arrOccur.append(entry.m_arrOccur.data(), entry.m_arrOccur.size());
      entry = CTermEntry();  // freed here, on two threads, rather than with the store
    }
  };
  std::atomic<std::size_t> nNextBlock{0};
  auto addBlocks = [&] {
    for (std::size_t nBegin; (nBegin = nNextBlock.fetch_add(kBlock, std::memory_order_relaxed)) < later.size();)
      addToRepresentatives(nBegin, std::min(later.size(), nBegin + kBlock));
  };
  if (bTwoThreads) {
    RunSideBySide(
        [&] {
          addNew();
          addBlocks();
        },
        addBlocks);
  } else {
    addNew();
    addBlocks();
  }
}

void TermMerger::PrefetchPending(std::vector<Pending>& pending) const {
  for (Pending& p : pending) p.pRep = m_pIndex->PrefetchRepresentative(p.nHash);
  for (const Pending& p : pending)
    if (p.pRep) __builtin_prefetch(p.pRep->GetText().data());
}

void TermMerger::Finish() {
  if (m_later.empty()) return;
  // Sort the later occurrences by representative, keeping their text order,
  // by counting: each representative's run starts where the runs of the
  // ones before it end.
  // (Working arrays of megabytes: on huge pages, first touches are few.)
  std::vector<std::uint32_t> runStart;
  ReserveHugePages(runStart, m_store.size() + 1);
  runStart.assign(m_store.size() + 1, 0);
  for (const LaterOccurrence& occ : m_later) ++runStart[occ.nRep + 1];
  for (std::size_t i = 0; i < m_store.size(); ++i) runStart[i + 1] += runStart[i];
  std::vector<TermOccurrence> positions;
  ReserveHugePages(positions, m_later.size());
  positions.resize(m_later.size());
  // Scattering advances each run's start to its end, which is the start of
  // the next run: shifting by one gives every run's start back.
  for (const LaterOccurrence& occ : m_later) positions[runStart[occ.nRep]++] = TermOccurrence{occ.nPos};
  for (std::size_t i = m_store.size(); i > 0; --i) runStart[i] = runStart[i - 1];
  runStart[0] = 0;
  std::vector<LaterOccurrence>().swap(m_later);
  for (std::size_t i = 0; i < m_store.size(); ++i)
    m_store[i].m_arrOccur.append(positions.data() + runStart[i], runStart[i + 1] - runStart[i]);
}

}  // namespace lexorin
