// The four passes that join neighbouring entries of the store into longer
// candidates. Each walks the store once from the front; the store is in text
// order and every entry has frequency 1 and one occurrence before and after.
#pragma once

#include "term_engine.h"

namespace lexorin {

// Numbers and alphanumeric words (both modes).
void JoinAlphanumeric(TermStore& store, int bKeyPhrase);
// あの/この/その/どの with a following kanji word (key-phrase mode only).
void JoinDemonstrative(TermStore& store, int bKeyPhrase);
// Compounds of kanji, katakana and letters with their kana endings.
void JoinCompound(TermStore& store, int bKeyPhrase);
// Phrase-like candidates across particles and scripts (key-phrase mode only).
void JoinKeyPhrase(TermStore& store, int bKeyPhrase);

}  // namespace lexorin
