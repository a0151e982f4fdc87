// What the joining passes share: the join rules' view of a candidate, and
// the walk that decides which pair comes next.
//
// A pass is one forward walk over the candidates that holds at most one
// candidate back (the left one, A, of the next pair). Written as a stage that
// takes the candidates one at a time and hands on each one as soon as the
// pass can no longer change it, passes chain: the four passes then run in
// one walk over a batch, with exactly the result of running them one after
// another (tests/reference holds them one after another, the plain way).
//
// Candidates are named by their slot in the batch. A joined candidate stays
// in B's slot and A's slot is dead; the end of the chain moves every settled
// candidate down to the next free slot, which is never a slot still held by
// a stage (each stage holds a candidate later in the text than every settled
// one), and the batch shrinks once at the end. Removing A costs nothing.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "analysis/candidate.h"
#include "analysis/char_class.h"

namespace lexorin {

// A rule's answer for a pair: the kind of the joined candidate, or kNoJoin.
inline constexpr int kNoJoin = -1;

// What a join rule reads of a candidate: its text and kind.
class CJoinSide {
 public:
  constexpr CJoinSide(std::u16string_view strText, int nKind) noexcept : m_strText(strText), m_nKind(nKind) {}
  CJoinSide(const Candidate& c) noexcept : m_strText(c.GetText()), m_nKind(c.GetKind()) {}  // NOLINT: a view
  constexpr std::u16string_view GetText() const noexcept { return m_strText; }
  constexpr int GetKind() const noexcept { return m_nKind; }

 private:
  std::u16string_view m_strText;
  int m_nKind;
};

// The first and last code unit of a text; 0 for an empty text (whose class
// is CC_OTHER).
constexpr char16_t FirstUnit(const CJoinSide& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().front(); }
constexpr char16_t LastUnit(const CJoinSide& e) noexcept { return e.GetText().empty() ? 0 : e.GetText().back(); }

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

// Kinds of candidate that no joining rule takes on either side, whatever
// their text: delimiter runs (one LF), full-width punctuation, hyphens and
// other characters. The walk passes them by without asking the rules, and
// the text is cut into pieces and segments where a delimiter run ends
// (text_pieces.h). Each rule table checks its rows against this list, and
// tests/engine/join_rule_assumptions_test.cpp asks every rule about every
// text these kinds can have.
inline constexpr unsigned kUnjoinedKinds = KindMask({CC_DELIM, CC_FULL_PUNCT, CC_OTHER, CC_HYPHEN});

// How a pass goes on after joining A and B.
enum AfterJoin : int {
  AFTER_JOIN_REEXAMINE = 0,  // next pair is (joined candidate, the one after it): it can keep growing
  AFTER_JOIN_SKIP_PAST = 1,  // next pair is (the one after B, the one after that)
};

// One pass. Push gets the slots of the batch's candidates in text order (as
// they come out of the previous pass); Finish ends the walk.
template <class Rule, class Next>
class CJoinStage {
 public:
  CJoinStage(CCandidateBatch& batch, AfterJoin nAfter, Rule fnRule, Next& next)
      : m_lstBatch(batch), m_nAfter(nAfter), m_fnRule(fnRule), m_stageNext(next) {}

  void Push(std::size_t nSlot) {
    if (m_nA == kNone) {
      m_nA = nSlot;
      return;
    }
    const int nKind = m_fnRule(CJoinSide(m_lstBatch[m_nA]), CJoinSide(m_lstBatch[nSlot]));
    if (nKind == kNoJoin) {
      m_stageNext.Push(m_nA);
      m_nA = nSlot;
      return;
    }
    m_lstBatch.Join(m_nA, nSlot, nKind);
    if (m_nAfter == AFTER_JOIN_REEXAMINE) {
      m_nA = nSlot;
    } else {
      m_stageNext.Push(nSlot);
      m_nA = kNone;
    }
  }

  // A candidate that no pass joins on either side: hands on the candidate
  // held back, then this one, through the next passes.
  void PassOn(std::size_t nSlot) {
    if (m_nA != kNone) m_stageNext.Push(m_nA);
    m_nA = kNone;
    m_stageNext.PassOn(nSlot);
  }

  void Finish() {
    if (m_nA != kNone) m_stageNext.Push(m_nA);
    m_nA = kNone;
    m_stageNext.Finish();
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  CCandidateBatch& m_lstBatch;
  AfterJoin m_nAfter;
  Rule m_fnRule;
  Next& m_stageNext;
  std::size_t m_nA = kNone;  // slot of A, the candidate held back
};

// The end of a chain of passes: compacts the batch and shows each settled
// candidate, in text order, to onSettled.
template <class OnSettled>
class CSettledCandidates {
 public:
  CSettledCandidates(CCandidateBatch& batch, OnSettled fnOnSettled) : m_lstBatch(batch), m_fnOnSettled(fnOnSettled) {}

  void Push(std::size_t nSlot) {
    if (m_nNext != nSlot) m_lstBatch[m_nNext] = m_lstBatch[nSlot];
    m_fnOnSettled(m_lstBatch[m_nNext]);
    ++m_nNext;
  }
  void PassOn(std::size_t nSlot) { Push(nSlot); }
  void Finish() { m_lstBatch.Truncate(m_nNext); }

 private:
  CCandidateBatch& m_lstBatch;
  OnSettled m_fnOnSettled;
  std::size_t m_nNext = 0;  // the next free slot
};

// Feeds every candidate of the batch to the first pass of a chain; those of
// the unjoined kinds go straight to the end of the chain.
template <class Stage>
void WalkBatch(const CCandidateBatch& batch, Stage& first) {
  const std::size_t n = batch.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (HasKind(kUnjoinedKinds, batch[i].GetKind()))
      first.PassOn(i);
    else
      first.Push(i);
  }
  first.Finish();
}

}  // namespace lexorin
