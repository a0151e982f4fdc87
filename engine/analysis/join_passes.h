// The passes that join neighbouring candidates into longer ones, in the
// order the analysis runs them, chained into one walk over a batch. The
// rules of each pass are in join_alphanumeric.h, join_demonstrative.h,
// join_compound.h and join_key_phrase.h; the walk is in join_walk.h.
#pragma once

#include "analysis/candidate.h"
#include "analysis/rules/join_alphanumeric.h"
#include "analysis/rules/join_compound.h"
#include "analysis/rules/join_demonstrative.h"
#include "analysis/rules/join_key_phrase.h"
#include "analysis/join_walk.h"

namespace lexorin {

// Runs the four passes over a batch in text order, with the result of
// running them one after another:
//   1. numbers and alphanumeric words (both modes);
//   2. あの/この/その/どの with a following kanji word (key-phrase mode only);
//   3. compounds of kanji, katakana and letters with their kana endings
//      (both modes; two rows in key-phrase mode only);
//   4. phrase-like candidates across particles and scripts (key-phrase mode
//      only); a joined candidate is not examined again in the same walk.
// fnOnSettled(candidate) sees each candidate of the result once, in text
// order, as soon as no pass can change it any more.
template <class OnSettled>
void JoinCandidates(CCandidateBatch& batch, int bKeyPhrase, OnSettled fnOnSettled) {
  // Lambdas rather than function pointers, so that each rule is inlined.
  auto alphanumeric = [](const CJoinSide& a, const CJoinSide& b) { return AlphanumericJoinKind(a, b); };
  auto demonstrative = [](const CJoinSide& a, const CJoinSide& b) { return DemonstrativeJoinKind(a, b); };
  auto keyPhrase = [](const CJoinSide& a, const CJoinSide& b) { return KeyPhraseJoinKind(a, b); };
  CSettledCandidates settled(batch, fnOnSettled);
  if (bKeyPhrase) {
    auto compound = [](const CJoinSide& a, const CJoinSide& b) { return CompoundJoinKind(a, b, true); };
    CJoinStage pass4(batch, AFTER_JOIN_SKIP_PAST, keyPhrase, settled);
    CJoinStage pass3(batch, AFTER_JOIN_REEXAMINE, compound, pass4);
    CJoinStage pass2(batch, AFTER_JOIN_REEXAMINE, demonstrative, pass3);
    CJoinStage pass1(batch, AFTER_JOIN_REEXAMINE, alphanumeric, pass2);
    WalkBatch(batch, pass1);
  } else {
    auto compound = [](const CJoinSide& a, const CJoinSide& b) { return CompoundJoinKind(a, b, false); };
    CJoinStage pass3(batch, AFTER_JOIN_REEXAMINE, compound, settled);
    CJoinStage pass1(batch, AFTER_JOIN_REEXAMINE, alphanumeric, pass3);
    WalkBatch(batch, pass1);
  }
}

}  // namespace lexorin
