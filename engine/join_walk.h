// What the joining passes share: the join of two neighbouring entries and
// the walk that decides which pair comes next.
//
// A pass is one forward walk over the store that holds at most one entry
// back (the left entry A of the next pair). Written as a stage that takes
// the store's entries one at a time and hands on each entry as soon as the
// pass can no longer change it, passes chain: the four passes then run in
// one walk over the store, with exactly the result of running them one
// after another, and the store, far larger than the caches on a long text,
// is read and written once instead of four times.
//
// Entries are named by their slot in the store. A joined entry stays in B's
// slot and A's slot is dead; the end of the chain moves every settled entry
// down to the next free slot, which is never a slot still held by a stage
// (each stage holds an entry later in the text than every settled one), and
// the store shrinks once at the end. Removing A costs nothing.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "candidate.h"
#include "term_engine.h"

namespace lexorin {

// A rule's answer for a pair: the kind of the joined entry, or kNoJoin.
inline constexpr int kNoJoin = -1;

// What a join rule reads of an entry or a candidate: its text and kind.
class JoinSide {
 public:
  JoinSide(const CTermEntry& e) noexcept : m_text(e.GetText()), m_nKind(e.GetKind()) {}  // NOLINT: a view
  JoinSide(const Candidate& c) noexcept : m_text(c.GetText()), m_nKind(c.GetKind()) {}   // NOLINT: a view
  std::u16string_view GetText() const noexcept { return m_text; }
  int GetKind() const noexcept { return m_nKind; }

 private:
  std::u16string_view m_text;
  int m_nKind;
};

// The first and last code unit of an entry's text; 0 for an empty text
// (whose class is CC_OTHER).
inline char16_t FirstUnit(const JoinSide& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().front(); }
inline char16_t LastUnit(const JoinSide& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().back(); }

// Kinds run from 0 to TK_COMPOUND.
inline constexpr int kKindCount = TK_COMPOUND + 1;
constexpr bool IsKind(int nKind) noexcept { return nKind >= 0 && nKind < kKindCount; }

// A set of kinds as a bit mask, for rule tables.
constexpr unsigned KindMask(std::initializer_list<int> kinds) {
  unsigned nMask = 0;
  for (int k : kinds) nMask |= 1u << k;
  return nMask;
}
constexpr bool HasKind(unsigned nMask, int nKind) noexcept {
  return nKind >= 0 && nKind < 32 && ((nMask >> nKind) & 1) != 0;
}

// Joins A into its right neighbour B: B's text becomes A's followed by B's,
// B takes kind nKind and A's first occurrence (so it begins where A began).
// A is dead afterwards; its slot is overwritten or dropped by the walk.
inline void JoinPair(CTermEntry& a, CTermEntry& b, int nKind) {
  // Grow A's buffer and hand it to B: a chain of joins appends, amortised
  // linear, instead of copying the whole joined text at every step.
  a.GetText().append(b.GetText());
  b.GetText().swap(a.GetText());
  b.SetKind(nKind);
  b.SetOccurrence(a.m_arrOccur.front());
}

// The join of the entries in slots a and b of a store or a candidate batch,
// and cutting either down to its first n slots.
inline void JoinAt(TermStore& store, std::size_t a, std::size_t b, int nKind) { JoinPair(store[a], store[b], nKind); }
inline void JoinAt(CandidateBatch& batch, std::size_t a, std::size_t b, int nKind) { batch.Join(a, b, nKind); }
inline void KeepFirst(TermStore& store, std::size_t n) {
  store.erase(store.begin() + static_cast<std::ptrdiff_t>(n), store.end());
}
inline void KeepFirst(CandidateBatch& batch, std::size_t n) { batch.Truncate(n); }

// How a pass goes on after joining A and B.
enum class AfterJoin {
  kReexamine,  // next pair is (joined entry, entry after it): it can keep growing
  kSkipPast,   // next pair is (entry after B, the one after that)
};

// One pass. Push gets the slots of the store's entries in text order (as
// they come out of the previous pass); Finish ends the walk.
template <class Store, class Rule, class Next>
class JoinStage {
 public:
  JoinStage(Store& store, AfterJoin after, Rule rule, Next& next)
      : m_store(store), m_after(after), m_rule(rule), m_next(next) {}

  void Push(std::size_t nSlot) {
    if (m_nA == kNone) {
      m_nA = nSlot;
      return;
    }
    const int nKind = m_rule(std::as_const(m_store[m_nA]), std::as_const(m_store[nSlot]));
    if (nKind == kNoJoin) {
      m_next.Push(m_nA);
      m_nA = nSlot;
      return;
    }
    JoinAt(m_store, m_nA, nSlot, nKind);
    if (m_after == AfterJoin::kReexamine) {
      m_nA = nSlot;
    } else {
      m_next.Push(nSlot);
      m_nA = kNone;
    }
  }

  // Nothing that comes later joins what came before: hands on the entry
  // held back, and the next passes do the same.
  void Flush() {
    HandOnHeld();
    m_next.Flush();
  }

  // An entry that no pass joins on either side: hands on the entry held
  // back, then this one, through the next passes.
  void PassOn(std::size_t nSlot) {
    HandOnHeld();
    m_next.PassOn(nSlot);
  }

  void Finish() {
    Flush();
    m_next.Finish();
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  void HandOnHeld() {
    if (m_nA != kNone) m_next.Push(m_nA);
    m_nA = kNone;
  }

  Store& m_store;
  AfterJoin m_after;
  Rule m_rule;
  Next& m_next;
  std::size_t m_nA = kNone;  // slot of A, the entry held back
};

// The end of a chain of passes: compacts the store and shows each settled
// entry, in text order, to onSettled.
template <class Store, class OnSettled>
class SettledEntries {
 public:
  SettledEntries(Store& store, OnSettled onSettled) : m_store(store), m_onSettled(onSettled) {}

  void Push(std::size_t nSlot) {
    if (m_nNext != nSlot) m_store[m_nNext] = std::move(m_store[nSlot]);
    m_onSettled(m_store[m_nNext]);
    ++m_nNext;
  }

  void Flush() noexcept {}
  void PassOn(std::size_t nSlot) { Push(nSlot); }
  void Finish() { KeepFirst(m_store, m_nNext); }

 private:
  Store& m_store;
  OnSettled m_onSettled;
  std::size_t m_nNext = 0;  // the next free slot
};

// Feeds every entry of the store to the first pass of a chain.
template <class Store, class Stage>
void WalkStore(const Store& store, Stage& first) {
  const std::size_t n = store.size();
  for (std::size_t i = 0; i < n; ++i) first.Push(i);
  first.Finish();
}

// Kinds of entry that no pass joins on either side, whatever their text:
// delimiter runs, full-width punctuation, hyphens and other characters.
inline constexpr unsigned kUnjoinedKinds = KindMask({CC_DELIM, CC_FULL_PUNCT, CC_OTHER, CC_HYPHEN});
// Those of them that the merge drops whatever their text (a delimiter run's
// is one LF): in a batch of candidates such a separator only keeps its
// neighbours apart.
inline constexpr unsigned kSeparatorKinds = KindMask({CC_DELIM, CC_OTHER});

// The same for the candidates of a batch, which go through the passes
// only when some pass may join them: the walk flushes the chain at a
// separator and leaves it out of the result, and passes the other unjoined
// candidates on to the end of the chain at once.
template <class Stage>
void WalkStore(const CandidateBatch& batch, Stage& first) {
  const std::size_t n = batch.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int nKind = batch[i].GetKind();
    if (!HasKind(kUnjoinedKinds, nKind))
      first.Push(i);
    else if (HasKind(kSeparatorKinds, nKind))
      first.Flush();
    else
      first.PassOn(i);
  }
  first.Finish();
}

// One pass on its own.
template <class Rule>
void WalkJoining(TermStore& store, AfterJoin after, Rule rule) {
  SettledEntries settled(store, [](CTermEntry&) {});
  JoinStage pass(store, after, rule, settled);
  WalkStore(store, pass);
}

}  // namespace lexorin
