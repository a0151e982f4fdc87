// The last step of the analysis: drop unwanted candidates and merge the
// candidates of equal text into one entry per text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "analysis/candidate.h"
#include "analysis/join_walk.h"
#include "analysis/term_engine.h"

namespace lexorin {

// Kinds the merge drops whatever the text: other characters and numbers.
inline constexpr unsigned kDroppedKinds = KindMask({CC_OTHER, CC_HALF_DIGIT, CC_FULL_DIGIT});

// Whether the merge drops a candidate: a dropped kind, a text shorter than
// two code units, or a hiragana text found once (at merge time every
// candidate is found once, so every hiragana one). A candidate dropped
// stays dropped when trimming shortens it, which keeps its kind.
inline bool IsDroppedCandidate(const Candidate& c) noexcept {
  // Bitwise ands and ors: which candidates go follows the text, and would
  // defeat branch prediction.
  const auto nKind = static_cast<unsigned>(c.GetKind());
  const bool bDroppedKind = (nKind < 32) & ((kDroppedKinds >> (nKind & 31)) & 1u);
  return bDroppedKind | (c.GetLength() <= 1) | (nKind == CC_HIRAGANA);
}

class CTextIndex;

// The merge, fed in batches: candidates given in text order, in any number
// of batches and then Finish, leave in the store one entry per distinct
// text that survives the drop rule. The first surviving candidate of a text
// represents it and keeps its kind; later ones add their occurrence. The
// store lists the representatives in the order of their first occurrence.
class CTermMerger {
 public:
  explicit CTermMerger(TermStore& store);  // store: empty, receives the result
  ~CTermMerger();
  CTermMerger(const CTermMerger&) = delete;
  CTermMerger& operator=(const CTermMerger&) = delete;

  // Makes room for the candidates of a text of about nUnits code units to
  // come, so that the merge's own records and index are not moved while
  // they grow.
  void ExpectText(std::size_t nUnits);

  // A new representative gets an entry with a copy of the candidate's text.
  void Add(const CCandidateBatch& candidates);
  // Gives every representative the occurrences of its later candidates.
  void Finish();
  // After Finish: adds the merged store of a text that follows all text
  // added so far. Its entries move into the store or add their frequency
  // and occurrences to the representative of their text; it is left with
  // empty entries. laterHashes: the TextHashes() of the merger that made
  // it, so that its texts are not hashed again.
  void AddMerged(TermStore& later, const std::vector<std::uint32_t>& laterHashes);
  // The hash of each store entry's text, as far as the merge uses it, in
  // store order.
  std::vector<std::uint32_t> TextHashes() const;

 private:
  // Looks up a surviving candidate: counts it to its representative, or
  // adds a new entry for it.
  void AddOne(const Candidate& c, std::size_t nHash);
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

  TermStore& m_lstStore;
  std::unique_ptr<CTextIndex> m_pIndex;
  std::vector<LaterOccurrence> m_arrLater;
  std::vector<Pending> m_arrPending;
};

}  // namespace lexorin
