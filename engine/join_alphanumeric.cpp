// Alphanumeric join: numbers with their separators, and words of letters,
// digits and katakana. Both modes.
#include <array>

#include "join_passes.h"
#include "join_walk.h"

namespace lexorin {
namespace {

struct AlnumRow {
  unsigned aKinds;
  unsigned bKinds;
  int nJoined;
};

// A's kind | B's kind | kind of the joined entry. No other pair joins; in
// particular digits followed by letters stay apart.
constexpr AlnumRow kAlnumRows[] = {
    {KindMask({CC_HALF_DIGIT}), KindMask({CC_HALF_PUNCT, CC_HALF_DIGIT}), CC_HALF_DIGIT},
    {KindMask({CC_HALF_ALPHA}), KindMask({CC_HALF_DIGIT, CC_HALF_ALPHA}), CC_HALF_ALPHA},
    {KindMask({CC_HALF_ALPHA}), KindMask({CC_KATAKANA}), CC_KATAKANA},
    {KindMask({CC_FULL_DIGIT, CC_FULL_ALPHA}), KindMask({CC_FULL_DIGIT, CC_FULL_ALPHA}), CC_FULL_ALPHA},
    {KindMask({CC_KATAKANA}), KindMask({CC_HALF_ALPHA}), CC_HALF_ALPHA},
};

// The rows as a lookup of (A's kind, B's kind); kinds run from 0 to 13.
constexpr int kKinds = TK_COMPOUND + 1;
constexpr auto kJoinedKind = [] {
  std::array<std::array<int, kKinds>, kKinds> table{};
  for (auto& row : table) row.fill(kNoJoin);
  for (const AlnumRow& r : kAlnumRows)
    for (int a = 0; a < kKinds; ++a)
      for (int b = 0; b < kKinds; ++b)
        if (HasKind(r.aKinds, a) && HasKind(r.bKinds, b)) table[a][b] = r.nJoined;
  return table;
}();

int AlnumJoinKind(const CTermEntry& a, const CTermEntry& b) {
  const int ka = a.GetKind();
  const int kb = b.GetKind();
  if (ka < 0 || ka >= kKinds || kb < 0 || kb >= kKinds) return kNoJoin;
  return kJoinedKind[ka][kb];
}

}  // namespace

void JoinAlphanumeric(TermStore& store, int /*bKeyPhrase*/) {
  WalkJoining(store, AfterJoin::kReexamine, AlnumJoinKind);
}

}  // namespace lexorin
