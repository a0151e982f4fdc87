// The passes that join neighbouring entries of the store into longer
// candidates, in the order the analysis runs them. Each walks the store once
// from the front; the store is in text order and every entry has frequency 1
// and one occurrence before and after. The rules of each pass are in
// join_alphanumeric.h, join_demonstrative.h, join_compound.h and
// join_key_phrase.h; the walk is in join_walk.h.
#pragma once

#include "join_alphanumeric.h"
#include "join_compound.h"
#include "join_demonstrative.h"
#include "join_key_phrase.h"
#include "join_walk.h"
#include "term_engine.h"

namespace lexorin {

// Numbers and alphanumeric words (both modes).
void JoinAlphanumeric(TermStore& store, int bKeyPhrase);
// あの/この/その/どの with a following kanji word (key-phrase mode only).
void JoinDemonstrative(TermStore& store, int bKeyPhrase);
// Compounds of kanji, katakana and letters with their kana endings.
void JoinCompound(TermStore& store, int bKeyPhrase);
// Phrase-like candidates across particles and scripts (key-phrase mode
// only). A joined entry is not examined again in the same walk.
void JoinKeyPhrase(TermStore& store, int bKeyPhrase);

// The four passes above, in that order, chained into one walk over a store
// or a candidate batch: the same result as calling them one after another,
// except that a batch loses its separators (see kSeparatorKinds).
// onSettled(entry) sees each entry of the result once, in text order, as soon
// as no pass can change it any more.
template <class Store, class OnSettled>
void JoinCandidates(Store& store, int bKeyPhrase, OnSettled onSettled) {
  // Lambdas rather than function pointers, so that each rule is inlined.
  auto alphanumeric = [](const JoinSide& a, const JoinSide& b) { return AlphanumericJoinKind(a, b); };
  auto demonstrative = [](const JoinSide& a, const JoinSide& b) { return DemonstrativeJoinKind(a, b); };
  auto keyPhrase = [](const JoinSide& a, const JoinSide& b) { return KeyPhraseJoinKind(a, b); };
  SettledEntries settled(store, onSettled);
  if (bKeyPhrase) {
    auto compound = [](const JoinSide& a, const JoinSide& b) { return CompoundJoinKind(a, b, true); };
    JoinStage pass4(store, AfterJoin::kSkipPast, keyPhrase, settled);
    JoinStage pass3(store, AfterJoin::kReexamine, compound, pass4);
    JoinStage pass2(store, AfterJoin::kReexamine, demonstrative, pass3);
    JoinStage pass1(store, AfterJoin::kReexamine, alphanumeric, pass2);
    WalkStore(store, pass1);
  } else {
    auto compound = [](const JoinSide& a, const JoinSide& b) { return CompoundJoinKind(a, b, false); };
    JoinStage pass3(store, AfterJoin::kReexamine, compound, settled);
    JoinStage pass1(store, AfterJoin::kReexamine, alphanumeric, pass3);
    WalkStore(store, pass1);
  }
}

}  // namespace lexorin
