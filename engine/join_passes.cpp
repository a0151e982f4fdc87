// Each joining pass on its own: one walk of one stage.
#include "join_passes.h"

namespace lexorin {

void JoinAlphanumeric(TermStore& store, int /*bKeyPhrase*/) {
  WalkJoining(store, AfterJoin::kReexamine, AlphanumericJoinKind);
}

void JoinDemonstrative(TermStore& store, int bKeyPhrase) {
  if (bKeyPhrase) WalkJoining(store, AfterJoin::kReexamine, DemonstrativeJoinKind);
}

void JoinCompound(TermStore& store, int bKeyPhrase) {
  WalkJoining(store, AfterJoin::kReexamine, [bKeyPhrase](const CTermEntry& a, const CTermEntry& b) {
    return CompoundJoinKind(a, b, bKeyPhrase != 0);
  });
}

void JoinKeyPhrase(TermStore& store, int bKeyPhrase) {
  if (bKeyPhrase) WalkJoining(store, AfterJoin::kSkipPast, KeyPhraseJoinKind);
}

}  // namespace lexorin
