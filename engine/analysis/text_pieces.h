// Where the analysis may cut the text into pieces, and a piece shared out in
// steps: its own thread works through it from the front while another
// thread, done with its own piece, takes parts off the back, so that both
// finish at about the same time whatever the text and the machine.
#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <string_view>

#include "analysis/char_class.h"
#include "analysis/join_walk.h"

namespace lexorin {

// Whether a piece of the text may start at nPos (0 < nPos < size): where a
// delimiter run ends. No join takes a delimiter candidate (its text is one
// LF) on either side, and a kanji run after it has no お or ご to take, so
// pieces cut there give the candidates, in the order, of one pass over the
// whole text.
static_assert(HasKind(kUnjoinedKinds, CC_DELIM),
              "pieces and segments of the text start where a delimiter run ends, which needs delimiters never to "
              "be joined: a joining rule that takes them needs another place to cut the text (text_pieces.h)");
inline bool IsPieceStart(std::u16string_view strText, std::size_t nPos) noexcept {
  return ClassOf(strText[nPos - 1]) == CC_DELIM && ClassOf(strText[nPos]) != CC_DELIM;
}

// The first place at or after nPos where a piece may start, before nEnd;
// nEnd when there is none.
inline std::size_t PieceStartFrom(std::u16string_view strText, std::size_t nPos, std::size_t nEnd) noexcept {
  for (nPos = std::max<std::size_t>(nPos, 1); nPos < nEnd; ++nPos)
    if (IsPieceStart(strText, nPos)) return nPos;
  return nEnd;
}

// The code units [nBegin, nEnd) of the text.
struct TextRange {
  std::size_t nBegin = 0;
  std::size_t nEnd = 0;
  bool empty() const noexcept { return nBegin >= nEnd; }
};

// A piece of the text whose own thread takes it step by step from the front
// (NextStep) while other threads may take parts off the back (TakeBackHalf).
// Every range handed out starts and ends where a piece may start (or at the
// piece's ends), and the ranges handed out cover the piece exactly once.
class CSharedPiece {
 public:
  CSharedPiece(std::u16string_view strText, std::size_t nBegin, std::size_t nEnd, std::size_t nStepUnits)
      : m_strText(strText), m_nStep(std::max<std::size_t>(nStepUnits, 1)), m_nFrontier(nBegin), m_nLimit(nEnd) {}

  // For the piece's own thread: the range right after its last one, of
  // about nStepUnits; empty when nothing is left.
  TextRange NextStep() {
    const TextRange left = Left();
    if (left.empty()) return {left.nBegin, left.nBegin};
    // The end is looked for without the lock; meanwhile the limit may only
    // come down to a place after the frontier.
    const std::size_t nEnd = PieceStartFrom(m_strText, left.nBegin + m_nStep, left.nEnd);
    const std::lock_guard lock(m_mtxLimits);
    m_nFrontier = std::min(nEnd, m_nLimit);
    return {left.nBegin, m_nFrontier};
  }

  // For another thread: the part of what is left from the first place a
  // piece may start after its middle; empty when fewer than nMinUnits are
  // left, or no such place is left.
  TextRange TakeBackHalf(std::size_t nMinUnits) {
    const TextRange left = Left();
    if (left.nEnd - left.nBegin < std::max<std::size_t>(nMinUnits, 2)) return {};
    const std::size_t nCut = PieceStartFrom(m_strText, left.nBegin + (left.nEnd - left.nBegin) / 2, left.nEnd);
    const std::lock_guard lock(m_mtxLimits);
    if (nCut <= m_nFrontier || nCut >= m_nLimit) return {};  // the own thread got there first
    const TextRange taken{nCut, m_nLimit};
    m_nLimit = nCut;
    return taken;
  }

  // What no thread has taken yet.
  TextRange Left() {
    const std::lock_guard lock(m_mtxLimits);
    return {m_nFrontier, m_nLimit};
  }

 private:
  const std::u16string_view m_strText;
  const std::size_t m_nStep;
  std::mutex m_mtxLimits;
  std::size_t m_nFrontier;  // the own thread has taken everything before this
  std::size_t m_nLimit;     // other threads have taken everything from this on
};

}  // namespace lexorin
