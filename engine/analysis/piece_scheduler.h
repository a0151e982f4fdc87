// Sharing the analysis of a long text out among threads. The text is cut
// into pieces (text_pieces.h says where one may start), one per thread; a
// thread done with its piece takes the back half of what is left of the
// piece with most left, again and again, and what it takes is shared out in
// steps the same way, so that all finish at about the same time whatever
// the text and the machine. What each thread makes of a piece or a part is
// a store of its own; the caller merges them in text order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "analysis/term_engine.h"
#include "analysis/text_pieces.h"

namespace lexorin {

// The terms of one piece or part of the text as one thread merged them,
// with the hashes of their texts (term_merge.h, AddMerged).
struct PieceStore {
  TermStore lstEntries;
  std::vector<std::uint32_t> arrHashes;
};

// Where the pieces of a text begin, then its length: at most nParts
// shares, each moved forward to the end of a delimiter run and no closer
// than nMinPartUnits to the one before. The first share is smaller, since
// its thread also merges the others' stores.
std::vector<std::size_t> PieceBounds(std::u16string_view strText, std::size_t nParts, std::size_t nMinPartUnits);

// Hands a piece's steps to extract, one after the other.
using StepSource = std::function<void(const std::function<void(TextRange)>& extract)>;

// Analyses the pieces between bounds (PieceBounds), in steps of about
// nStepUnits. analyse(nUnits, steps) makes the store of a piece or part of
// nUnits code units from its steps, on the thread that calls it.
// analyseFirst(steps) takes the first piece on the calling thread while
// the other pieces' threads run. Returns the stores of everything after the
// first piece, in text order.
std::vector<PieceStore> AnalyseInPieces(std::u16string_view strText, const std::vector<std::size_t>& bounds,
                                        std::size_t nStepUnits,
                                        const std::function<PieceStore(std::size_t, const StepSource&)>& analyse,
                                        const std::function<void(const StepSource&)>& analyseFirst);

}  // namespace lexorin
