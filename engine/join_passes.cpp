#include "join_passes.h"

namespace lexorin {

void JoinAlphanumeric(TermStore&, int) {}
void JoinDemonstrative(TermStore&, int) {}
void JoinCompound(TermStore&, int) {}
void JoinKeyPhrase(TermStore&, int) {}

}  // namespace lexorin
