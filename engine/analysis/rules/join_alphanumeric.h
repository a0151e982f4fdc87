// The alphanumeric join: numbers with their separators (3.14, "1, 2"), and
// words of letters, digits and katakana (A4, "Lexorin 2"). Both modes.
#pragma once

#include <array>

#include "analysis/join_walk.h"

namespace lexorin {
namespace alphanumeric_join {

struct Row {
  unsigned nKindsA;
  unsigned nKindsB;
  int nJoined;
};

// A's kind | B's kind | kind of the joined entry. No other pair joins; in
// particular digits followed by letters stay apart.
inline constexpr Row kRows[] = {
    {KindMask({CC_HALF_DIGIT}), KindMask({CC_HALF_PUNCT, CC_HALF_DIGIT}), CC_HALF_DIGIT},
    {KindMask({CC_HALF_ALPHA}), KindMask({CC_HALF_DIGIT, CC_HALF_ALPHA}), CC_HALF_ALPHA},
    {KindMask({CC_HALF_ALPHA}), KindMask({CC_KATAKANA}), CC_KATAKANA},
    {KindMask({CC_FULL_DIGIT, CC_FULL_ALPHA}), KindMask({CC_FULL_DIGIT, CC_FULL_ALPHA}), CC_FULL_ALPHA},
    {KindMask({CC_KATAKANA}), KindMask({CC_HALF_ALPHA}), CC_HALF_ALPHA},
};

// The walk passes the kinds of kUnjoinedKinds by without asking this pass.
constexpr bool RowsJoinNoUnjoinedKind() {
  for (const Row& r : kRows)
    if (((r.nKindsA | r.nKindsB) & kUnjoinedKinds) != 0) return false;
  return true;
}
static_assert(RowsJoinNoUnjoinedKind(),
              "a row of kRows (join_alphanumeric.h) joins a kind that kUnjoinedKinds (join_walk.h) lists as never "
              "joined: take the kind out of kUnjoinedKinds");

// The rows as a lookup by (A's kind, B's kind).
inline constexpr auto kJoinedKind = [] {
  std::array<std::array<int, kKindCount>, kKindCount> table{};
  for (auto& row : table) row.fill(kNoJoin);
  for (const Row& r : kRows)
    for (int a = 0; a < kKindCount; ++a)
      for (int b = 0; b < kKindCount; ++b)
        if (HasKind(r.nKindsA, a) && HasKind(r.nKindsB, b)) table[a][b] = r.nJoined;
  return table;
}();

}  // namespace alphanumeric_join

inline int AlphanumericJoinKind(const CJoinSide& a, const CJoinSide& b) noexcept {
  if (!IsKind(a.GetKind()) || !IsKind(b.GetKind())) return kNoJoin;
  return alphanumeric_join::kJoinedKind[a.GetKind()][b.GetKind()];
}

}  // namespace lexorin
