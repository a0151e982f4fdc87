// Demonstrative join: あの, この, その or どの with the kanji word after it
// (この問題). Key-phrase mode only.
#include <string_view>

#include "join_passes.h"
#include "join_walk.h"

namespace lexorin {
namespace {

constexpr std::u16string_view kDemonstratives[] = {u"あの", u"この", u"その", u"どの"};

int DemonstrativeJoinKind(const CTermEntry& a, const CTermEntry& b) {
  if (b.GetKind() != CC_KANJI) return kNoJoin;
  const std::u16string_view strA = a.GetText();
  for (std::u16string_view d : kDemonstratives)
    if (strA.ends_with(d)) return CC_KANJI;
  return kNoJoin;
}

}  // namespace

void JoinDemonstrative(TermStore& store, int bKeyPhrase) {
  if (!bKeyPhrase) return;
  WalkJoining(store, AfterJoin::kReexamine, DemonstrativeJoinKind);
}

}  // namespace lexorin
