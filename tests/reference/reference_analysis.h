// The analysis the slow, plain way: a store of entries in text order, each
// step run over the whole of it, as the rules read. The engine's analysis
// (candidates viewing the text, all passes in one walk, a segment at a time,
// in pieces on several threads) is checked against it; the program never
// uses it.
#pragma once

#include <string_view>

#include "analysis/term_engine.h"

namespace lexorin::reference {

// One entry per run that is not blank, in text order, frequency 1: the
// first blank after a run ends its text, a delimiter run is one LF, and an
// お or ご right before a kanji run moves onto it.
TermStore SplitRuns(std::u16string_view text);

// Each joining pass on its own, over a store in text order.
void JoinAlphanumeric(TermStore& store, int bKeyPhrase);
void JoinDemonstrative(TermStore& store, int bKeyPhrase);
void JoinCompound(TermStore& store, int bKeyPhrase);
void JoinKeyPhrase(TermStore& store, int bKeyPhrase);
// The four passes one after another.
void JoinAll(TermStore& store, int bKeyPhrase);

// TrimSuffix on every entry until it returns 0, then TrimPrefix the same way.
void TrimAll(TermStore& store);

// Drops entries of kind CC_OTHER, CC_HALF_DIGIT or CC_FULL_DIGIT, shorter
// than two code units, or hiragana of frequency 1, and merges entries of
// equal text into the first of them, in the order of first occurrence.
void MergeDuplicates(TermStore& store);

// All of the above on a text.
TermStore Analyze(std::u16string_view text, int bKeyPhrase);

}  // namespace lexorin::reference
