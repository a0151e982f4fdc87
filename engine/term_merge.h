// The last step of the analysis: drop unwanted candidates and merge the
// candidates of equal text into one entry per text.
#pragma once

#include <memory>

#include "term_engine.h"

namespace lexorin {

// Whether the duplicate merge drops an entry: kinds CC_OTHER, CC_HALF_DIGIT
// and CC_FULL_DIGIT, texts shorter than two code units, and hiragana entries
// of frequency 1 (at merge time, every hiragana entry).
bool IsDroppedCandidate(const CTermEntry& entry) noexcept;

// Merges a store in text order, one occurrence per entry, into one entry per
// distinct text. The first surviving candidate of a text represents it and
// keeps its kind; later ones add their occurrence and are destroyed. The
// result lists the representatives in the order of their first occurrence.
void MergeDuplicates(TermStore& store);

class TextIndex;

// The same merge, fed in batches: candidates given in text order, in any
// number of batches, leave the store that MergeDuplicates leaves for all of
// them at once. Representatives move from a batch into the store; the rest
// of the batch is left for the caller to clear.
class TermMerger {
 public:
  explicit TermMerger(TermStore& store);  // store: empty, receives the result
  ~TermMerger();
  TermMerger(const TermMerger&) = delete;
  TermMerger& operator=(const TermMerger&) = delete;

  void Add(TermStore& candidates);

 private:
  TermStore& m_store;
  std::unique_ptr<TextIndex> m_pIndex;
};

}  // namespace lexorin
