// What the four joining passes share: the join of two neighbouring entries
// and the walk over the store that decides which pair comes next.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "term_engine.h"

namespace lexorin {

// A rule's answer for a pair: the kind of the joined entry, or kNoJoin.
inline constexpr int kNoJoin = -1;

// The first and last code unit of an entry's text; 0 for an empty text
// (whose class is CC_OTHER).
inline char16_t FirstUnit(const CTermEntry& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().front(); }
inline char16_t LastUnit(const CTermEntry& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().back(); }

// A set of kinds as a bit mask, for rule tables.
constexpr unsigned KindMask(std::initializer_list<int> kinds) {
  unsigned nMask = 0;
  for (int k : kinds) nMask |= 1u << k;
  return nMask;
}
constexpr bool HasKind(unsigned nMask, int nKind) noexcept { return nKind >= 0 && nKind < 32 && ((nMask >> nKind) & 1) != 0; }

// Joins A into its right neighbour B: B's text becomes A's followed by B's,
// B takes kind nKind and A's first occurrence (so it begins where A began).
// A is dead afterwards; the walk overwrites or drops its slot.
inline void JoinPair(CTermEntry& a, CTermEntry& b, int nKind) {
  // Grow A's buffer and hand it to B: a chain of joins appends, amortised
  // linear, instead of copying the whole joined text at every step.
  a.GetText().append(b.GetText());
  b.GetText().swap(a.GetText());
  b.SetKind(nKind);
  b.SetOccurrence(a.m_arrOccur.front());
}

// How a pass continues after joining A and B.
enum class AfterJoin {
  kReexamine,  // next pair is (joined entry, entry after it): it can keep growing
  kSkipPast,   // next pair is (entry after B, the one after that)
};

// One forward walk over the store, joining each pair for which
// rule(A, B) returns a kind. The store is compacted as the walk goes: a
// surviving entry moves down to the next free slot once its place is
// settled, so removing A costs nothing, and the store shrinks once at the end.
template <class Rule>
void WalkJoining(TermStore& store, AfterJoin after, Rule rule) {
  const std::size_t n = store.size();
  std::size_t w = 0;  // next slot of the compacted store
  std::size_t i = 0;  // A; store[i + 1] is B
  auto keep = [&store, &w](std::size_t k) {
    if (w != k) store[w] = std::move(store[k]);
    ++w;
  };
  while (i + 1 < n) {
    const int nKind = rule(std::as_const(store[i]), std::as_const(store[i + 1]));
    if (nKind == kNoJoin) {
      keep(i);
      ++i;
    } else {
      JoinPair(store[i], store[i + 1], nKind);
      if (after == AfterJoin::kReexamine) {
        ++i;
      } else {
        keep(i + 1);
        i += 2;
      }
    }
  }
  if (i < n) keep(i);
  store.erase(store.begin() + static_cast<std::ptrdiff_t>(w), store.end());
}

}  // namespace lexorin
