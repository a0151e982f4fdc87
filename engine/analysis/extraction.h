// The analysis of a text into a term store, cut into pieces that are
// analysed at the same time.
#pragma once

#include <cstddef>
#include <string_view>

#include "analysis/term_engine.h"

namespace lexorin {

// Fills store (emptied first) with the terms of a nonempty text, as
// CTermEngine::Analyze does for its source text. The text is cut into at
// most nParts pieces, each ending where a delimiter run ends, analysed on
// their own threads and merged in text order: the store is the same for
// every nParts. Pieces start no closer than nMinPartUnits to each other.
// The threads of the pieces after the first take them in steps of about
// nStepUnits, so that the first piece's thread, done first, can take parts
// off their ends.
inline constexpr std::size_t kStepUnits = std::size_t{1} << 14;
void ExtractTerms(std::u16string_view strText, int bKeyPhrase, std::size_t nParts, std::size_t nMinPartUnits,
                  TermStore& store, std::size_t nStepUnits = kStepUnits);

// How many pieces Analyze cuts a text of nLength code units into: one per
// processor, each of at least kMinPartUnits.
inline constexpr std::size_t kMinPartUnits = std::size_t{1} << 20;
std::size_t AnalysisPartCount(std::size_t nLength);

}  // namespace lexorin
