// The result list's filter, rule and sort settings: what the window's
// controls, the tool's options and the Python module's keywords fill, with
// the state they have right after an analysis. Every default is here once.
#pragma once

#include <string>

namespace lexorin {

// How the filtering string selects terms.
enum MatchMode : int {
  MATCH_EXACT = 0,    // the text equals the filtering string
  MATCH_PARTIAL = 1,  // the filtering string occurs in the text
  MATCH_PREFIX = 2,   // the text starts with it
  MATCH_SUFFIX = 3,   // the text ends with it
};

// A length or frequency bound. Below 0 counts as none; above 2 passes nothing.
enum BoundMode : int {
  BOUND_NONE = 0,
  BOUND_MIN = 1,  // bound <= value
  BOUND_MAX = 2,  // value <= bound
};

// The order of the shown terms: a list column (the first four, in the
// list's column order; term_sort.h), by keyness (ll descending, then by
// term; needs a reference, glossary/keyness.h), or none: the store's own
// order (first appearance).
enum class SortColumn : int { kTerm, kKind, kLength, kFreq, kKeyness, kNone };

struct ViewSettings {
  std::u16string strFilter;               // the filtering string (empty: every term)
  MatchMode nMatch = MATCH_PARTIAL;       // how it matches
  int nLengthMode = BOUND_MIN;            // BoundMode: at least 3 code units
  int nLengthBound = 3;
  int nFreqMode = BOUND_NONE;             // BoundMode: no frequency bound
  int nFreqBound = 0;
  bool bAlnumRule = true;                 // the space/alphanumeric exclusion rule on
  bool bHiraganaRule = true;              // the leading/trailing hiragana rule on
  SortColumn nSort = SortColumn::kLength; // shorter first
  bool bReverse = false;                  // the exact reverse of that order
};

}  // namespace lexorin
