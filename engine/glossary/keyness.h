// Keyness: how much more (or less) often a term occurs in a target corpus
// than in a reference corpus.
//
// A corpus's size N is its total number of term occurrences: the sum of the
// frequencies over its whole store (folded, before any filter). For a term
// with frequency O1 in the target (size N1) and O2 in the reference (N2):
//
//   log-likelihood  G² = 2 · Σ O·ln(O/E) over the two corpora, with
//                   E1 = N1·(O1+O2)/(N1+N2), E2 = N2·(O1+O2)/(N1+N2),
//                   a zero O contributing 0; given the sign of
//                   O1/N1 − O2/N2, so negative where the term is relatively
//                   rarer in the target;
//   log ratio       log₂((O1/N1) / (O2/N2)), with 0.5 in place of an O of 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "glossary/term_counts.h"
#include "analysis/term_engine.h"

namespace lexorin {

struct KeynessScore {
  std::int64_t nRefFreq = 0;   // the term's frequency in the reference (ref_freq)
  double dLogLikelihood = 0;   // signed G² (ll)
  double dLogRatio = 0;        // (log_ratio)
};

// The scores of one term. Needs nSize > 0 and nRefSize > 0; the
// frequencies are at most their corpus's size.
KeynessScore ComputeKeyness(std::int64_t nFreq, std::int64_t nSize, std::int64_t nRefFreq, std::int64_t nRefSize);

// The scores of every entry of a whole target store (an engine's folded
// store, or a corpus's m_lstTerms), in store order, against the reference's
// counts. N1 is the sum of the store's frequencies. Throws
// std::invalid_argument for a reference without terms (nSize 0): callers
// refuse such a reference with a message of their own.
std::vector<KeynessScore> ScoreKeyness(const TermStore& target, const TermCounts& reference);

// Sorts a view of the scored store by ll descending, then by text (code
// units ascending); bReverse gives the exact reverse.
void SortByKeyness(TermView& view, const TermStore& target, const std::vector<KeynessScore>& scores,
                   bool bReverse = false);

// Appends ll or log_ratio as every output writes it: fixed, two decimals,
// and never "-0.00".
void AppendScore(std::string& out, double dScore);

}  // namespace lexorin
