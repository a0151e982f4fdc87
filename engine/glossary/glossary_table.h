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

#include "analysis/exclusion_rules.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"
#include "glossary/corpus_store.h"
#include "glossary/known_terms.h"
#include "glossary/term_counts.h"
#include "glossary/term_table.h"

namespace lexorin {

struct TableSettings {
  // The filter, the sort and the two rules, as the result list has them.
  // SortColumn::kKeyness needs a reference, kNone keeps the corpus's own
  // order (first appearance).
  ViewSettings view;
  // The rules compiled; nullptr: the built-in ones.
  const CExclusionRules* pRules = nullptr;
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
