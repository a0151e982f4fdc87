// The counts of a corpus without its positions: what a count file holds, and
// what keyness needs of a reference corpus.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/corpus_store.h"

namespace lexorin {

struct CountedTerm {
  std::u16string strTerm;
  int nKind = CC_OTHER;     // of its first occurrence in the first document holding it
  std::int64_t nFreq = 0;   // its total frequency
  std::int64_t nDocs = 0;   // the documents holding it
  bool operator==(const CountedTerm&) const = default;
};

struct TermCounts {
  int bKeyPhrase = 1;          // the analysis mode the documents were counted in
  bool bFoldedBlanks = true;   // terms folded by their text without blanks at the ends
  std::int64_t nSize = 0;      // N: the sum of every term's frequency
  std::int64_t nFiles = 0;     // the documents counted
  // Unique terms in ascending order of their code units.
  std::vector<CountedTerm> lstTerms;

  // The term with this text, or null.
  const CountedTerm* Find(std::u16string_view strTerm) const;
  bool operator==(const TermCounts&) const = default;
};

// The counts of a corpus (every term of its store).
TermCounts CountsOf(const CCorpusStore& corpus);

// Whether two sets of counts were made alike (the same mode and blank
// folding), so that they can be added up or compared. false, with a message
// naming the difference, otherwise.
bool CountedAlike(const TermCounts& a, const TermCounts& b, std::string* pError);

// Adds later to counts, as if later's documents had been counted after
// counts' own: frequencies, document counts, sizes and file counts add up,
// and a term both hold keeps counts' kind. false, with a message and counts
// unchanged, when the two were not counted alike, or a sum passes INT64_MAX.
bool MergeCounts(TermCounts& counts, const TermCounts& later, std::string* pError);

}  // namespace lexorin
