// The keyword arguments that mirror the command-line tool's options, read
// into the engine's settings.
#pragma once

#include <string>

#include "py_module.h"
#include "analysis/term_engine.h"

namespace lexorin::python {

// The result window's filter, rule and sort controls with the state they
// have right after an analysis (the tool's defaults).
struct ViewSettings {
  std::u16string strFilter;          // filter
  MatchMode nMatch = MATCH_PARTIAL;  // match: "partial", "exact", "prefix", "suffix"
  int nLengthMode = BOUND_MIN;       // min_length=3 by default; max_length; any_length=True
  int nLengthBound = 3;
  int nFreqMode = BOUND_NONE;        // min_freq, max_freq
  int nFreqBound = 0;
  bool bAlnumRule = true;            // keep_alnum=True turns it off
  bool bHiraganaRule = true;         // keep_hiragana=True turns it off
  int nSortColumn = 2;               // sort: "term" 0, "kind" 1, "length" 2, "freq" 3
  bool bReverse = false;             // reverse
};

// "keyphrase" (1) or "keyword" (0); UsageError otherwise.
int ParseMode(const std::string& strMode);

// The settings the keywords name. UsageError for a keyword not known, a
// value of the wrong type or out of range, or bounds that exclude each other.
ViewSettings ParseViewSettings(const py::kwargs& kwargs);

// Writes the settings into the engine and rebuilds its filtered and
// displayed views in the chosen order, as the window and the tool do after
// an analysis. Needs no GIL.
void BuildViews(CTermEngine& engine, const ViewSettings& settings);

}  // namespace lexorin::python
