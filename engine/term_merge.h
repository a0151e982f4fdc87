// The last step of the analysis: drop unwanted candidates and merge the
// candidates of equal text into one entry per text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "candidate.h"
#include "term_engine.h"

namespace lexorin {

// Whether the duplicate merge drops an entry: kinds CC_OTHER, CC_HALF_DIGIT
// and CC_FULL_DIGIT, texts shorter than two code units, and hiragana entries
// of frequency 1 (at merge time, every hiragana entry).
inline bool IsDroppedCandidate(int nKind, std::size_t nLength, int nFreq) noexcept {
  // Kinds as a bit mask, and bitwise ors: no branch to guess.
  constexpr unsigned kDroppedKinds = 1u << CC_OTHER | 1u << CC_HALF_DIGIT | 1u << CC_FULL_DIGIT;
  const bool bKnownKind = static_cast<unsigned>(nKind) < 32;
  const bool bDroppedKind = bKnownKind & ((kDroppedKinds >> (static_cast<unsigned>(nKind) & 31)) & 1u);
  return bDroppedKind | (nLength <= 1) | ((nKind == CC_HIRAGANA) & (nFreq == 1));
}
inline bool IsDroppedCandidate(const CTermEntry& entry) noexcept {
  return IsDroppedCandidate(entry.GetKind(), entry.GetLength(), entry.GetFreq());
}
inline bool IsDroppedCandidate(const Candidate& c) noexcept { return IsDroppedCandidate(c.GetKind(), c.GetLength(), 1); }

// Merges a store in text order, one occurrence per entry, into one entry per
// distinct text. The first surviving candidate of a text represents it and
// keeps its kind; later ones add their occurrence and are destroyed. The
// result lists the representatives in the order of their first occurrence.
void MergeDuplicates(TermStore& store);

class TextIndex;

// The same merge, fed in batches: candidates given in text order, in any
// number of batches and then Finish, leave the store that MergeDuplicates
// leaves for all of them at once. Representatives move from a batch of
// entries into the store, or are made from a batch of candidates; the rest
// of a batch is left for the caller to clear.
class TermMerger {
 public:
  // AddMerged of a store of this many entries or more works on two threads.
  static constexpr std::size_t kTwoThreadMergeEntries = 16384;

  explicit TermMerger(TermStore& store);  // store: empty, receives the result
  ~TermMerger();
  TermMerger(const TermMerger&) = delete;
  TermMerger& operator=(const TermMerger&) = delete;

  // Makes room for the candidates of a text of about nUnits code units to
  // come, so that the merge's own records and index are not moved while
  // they grow.
  void ExpectText(std::size_t nUnits);

  void Add(TermStore& candidates);
  // A new representative gets an entry with a copy of the candidate's text.
  void Add(const CandidateBatch& candidates);
  // Gives every representative the occurrences of its later candidates.
  void Finish();
  // After Finish: adds the merged store of a text that follows all text
  // added so far. Its entries move into the store or add their frequency
  // and occurrences to the representative of their text; it is left with
  // empty entries. laterVerdicts: the verdicts kept with it, if any;
  // laterHashes: the TextHashes() of the merger that made it, so that its
  // texts are not hashed again.
  void AddMerged(TermStore& later, const std::vector<std::uint8_t>& laterVerdicts,
                 const std::vector<std::uint32_t>& laterHashes);
  // The hash of each store entry's text, as far as the merge uses it, in
  // store order.
  std::vector<std::uint32_t> TextHashes() const;

  // Keeps, beside the store, each entry's verdict byte for the built-in
  // exclusion rules (BuiltInRuleVerdicts), found as the entry is made, while
  // its text is in the caches. Call before adding anything.
  void KeepRuleVerdicts() noexcept { m_bKeepVerdicts = true; }
  // One verdict byte per store entry, in store order; empty unless kept.
  std::vector<std::uint8_t> TakeRuleVerdicts() noexcept { return std::move(m_verdicts); }

 private:
  // Looks up a surviving candidate: counts it to its representative, or
  // adds the entry makeEntry() gives as a new one.
  template <class MakeEntry>
  void AddOne(std::u16string_view strText, std::size_t nHash, std::int32_t nPos, MakeEntry makeEntry);
  // Prefetches, for each lookup pending, what it will read, in steps over
  // all of them, so that a batch of lookups waits on memory once rather
  // than once per lookup per step.
  struct Pending;
  void PrefetchPending(std::vector<Pending>& pending) const;
  // The place in the store of the representative of each entry of
  // later[nBegin, nEnd), or kNoRepresentative, into pReps[nBegin, nEnd).
  // Reads nothing but the store and the index.
  static constexpr std::uint32_t kNoRepresentative = UINT32_MAX;
  void FindRepresentatives(const TermStore& later, const std::vector<std::uint32_t>& laterHashes,
                           std::size_t nBegin, std::size_t nEnd, std::uint32_t* pReps) const;

  // An occurrence of an existing representative, kept until Finish: the
  // representatives are far apart in memory, and appending to each one's
  // list as it comes would wait on memory at almost every candidate.
  struct LaterOccurrence {
    std::uint32_t nRep;
    std::int32_t nPos;
  };
  // A lookup to come: a surviving candidate of the batch being added (or
  // an entry of a merged store), with its text's hash.
  struct Pending {
    std::size_t nHash;
    std::size_t nCandidate;
    const CTermEntry* pRep;  // a likely representative, or null
  };

  TermStore& m_store;
  std::unique_ptr<TextIndex> m_pIndex;
  std::vector<LaterOccurrence> m_later;
  std::vector<Pending> m_pending;
  bool m_bKeepVerdicts = false;
  std::vector<std::uint8_t> m_verdicts;
};

}  // namespace lexorin
