// Where a corpus's terms occur, read from whichever form the corpus kept
// them in: shares per term (CorpusDetail::kPositions) or the postings log
// (CorpusDetail::kPostings).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "glossary/corpus_store.h"

namespace lexorin {

// One document's part in a term: its number and the term's positions there
// (a view into the corpus, ascending).
struct DocumentPositions {
  std::uint32_t nDoc = 0;
  std::span<const TermOccurrence> positions;
};

// The documents holding the term at store index nIndex, in document order,
// with its positions in each; empty when the corpus kept no positions. From
// the postings this reads the whole log (a few milliseconds for a million
// postings): for one term at a time, as a list's selection asks.
std::vector<DocumentPositions> TermPositions(const CCorpusStore& corpus, std::size_t nIndex);

// A term's first occurrence: in the first document holding it, its first
// position. nDoc is kNoDocument where the corpus kept no positions.
struct FirstOccurrence {
  static constexpr std::uint32_t kNoDocument = UINT32_MAX;
  std::uint32_t nDoc = kNoDocument;
  std::int32_t nPos = 0;
};

// Every term's first occurrence, in store order, in one pass.
std::vector<FirstOccurrence> FirstOccurrences(const CCorpusStore& corpus);

}  // namespace lexorin
