// The table every glossary format prints (csv_writer.h, tbx_writer.h,
// glossary_writer.h, the tool's TSV and JSON lines), built one way for both
// front ends, from a corpus's terms:
//
//   filter (string, length, frequency) -> sort -> the two exclusion rules
//     -> known terms hidden or marked -> rows with docs, context, keyness
//
// A corpus's terms are already folded (corpus_store.h) where the glossary
// asks for it, so filtering and sorting see the folded texts: a term that
// only folding brings to the minimum length is kept, a particle ending is
// judged on the folded text. The window exports one analysed text through
// DocumentCorpus, so its CSV and TBX equal `lexorin-cli analyze --format
// csv|tbx` on that text with the same settings.
#pragma once

#include <vector>

#include "analysis/term_engine.h"
#include "glossary/corpus_store.h"
#include "glossary/known_terms.h"
#include "glossary/term_counts.h"
#include "glossary/term_table.h"

namespace lexorin {

// The sort column that orders by keyness (ll descending, then by term);
// the others are ColumnComparator's (term_sort.h): 0 term, 1 kind,
// 2 length, 3 frequency.
inline constexpr int kSortByKeyness = 4;
// No sort: the corpus's own order (first appearance).
inline constexpr int kSortNone = -1;

struct TableSettings {
  // The filtering string, the bounds and the two rules, as the front ends
  // set them on an engine (term_engine.h); the engine is read only.
  const CTermEngine* pFilter = nullptr;
  MatchMode nMatch = MATCH_PARTIAL;
  int nSortColumn = 2;
  bool bReverse = false;
  // false: every term that passes the filter, the two rules not applied.
  bool bExclude = true;
  // The docs column (several documents).
  bool bDocs = false;
  // Scored against this reference when given (the keyness columns).
  const TermCounts* pReference = nullptr;
  // Known terms: hidden, or with bKnownMark kept with the known column.
  const CKnownTerms* pKnown = nullptr;
  bool bKnownMark = false;
};

// The rows of corpus's terms as settings select and order them. Sorting by
// keyness needs a reference.
TermTable BuildTermTable(const CCorpusStore& corpus, const TableSettings& settings);

// One analysed text as a corpus of one document, as the tool makes it of
// one input file: its terms folded unless bFoldBlanks is false, with the
// context line of each term's first occurrence. The engine is left as is.
CCorpusStore DocumentCorpus(const CTermEngine& engine, bool bFoldBlanks = true);

}  // namespace lexorin
