// Candidates while the analysis runs: views of their texts rather than
// entries that own them, so that the millions of candidates of a long text
// cost no string each. Only the merge turns a distinct text into a store entry.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

// One candidate: its text, kind and single occurrence. The text is a piece
// of the source text for every run and for every join of neighbouring
// pieces; a join of pieces that lie apart in the source (a word, two blanks,
// a word: only the first blank belongs to the word before) or with the LF of
// a delimiter run puts its text into a buffer of the batch instead.
struct Candidate {
  static constexpr std::int32_t kInSource = -1;  // pText points into the source text
  static constexpr std::int32_t kFixed = -2;     // pText points to a constant

  const char16_t* pText = nullptr;
  std::uint32_t nLength = 0;
  std::int32_t nPos = 0;                // the occurrence: index of the first code unit in the source
  std::int32_t nKind = 0;
  std::int32_t nBuffer = kInSource;     // else the index of the batch buffer holding the text

  std::u16string_view GetText() const noexcept { return {pText, nLength}; }
  int GetKind() const noexcept { return nKind; }
  unsigned GetLength() const noexcept { return nLength; }
};

// The candidates of one piece of text, in text order, and the buffers of
// the texts that are not pieces of the source. Buffers live in a deque, so
// a text's address stays put while later buffers are added; Clear keeps
// their capacity for the next batch. The candidates' slots are kept made
// beyond the end, so that a writer can fill several at once (Room, Commit)
// without a check or an initialisation per candidate.
class CCandidateBatch {
 public:
  Candidate& operator[](std::size_t i) noexcept { return m_arrItems[i]; }
  const Candidate& operator[](std::size_t i) const noexcept { return m_arrItems[i]; }
  std::size_t size() const noexcept { return m_nSize; }
  void reserve(std::size_t n) {
    if (n > m_arrItems.size()) m_arrItems.resize(n);
  }
  // At least n slots past the last candidate, to be written and then
  // committed; the candidates before them stay where they are only until
  // the next Room.
  Candidate* Room(std::size_t n) {
    if (m_arrItems.size() - m_nSize < n) m_arrItems.resize(std::max(2 * m_arrItems.size(), m_nSize + n));
    return m_arrItems.data() + m_nSize;
  }
  // The first n slots of the last Room are candidates now.
  void Commit(std::size_t n) noexcept { m_nSize += n; }
  // Keeps the first n candidates.
  void Truncate(std::size_t n) noexcept { m_nSize = n; }

  void Clear() noexcept {
    m_nSize = 0;
    m_nBuffersUsed = 0;
  }

  // Joins candidate a into its right neighbour b: b's text becomes a's
  // followed by b's, b takes kind nKind and a's occurrence.
  void Join(std::size_t a, std::size_t b, int nKind) {
    Candidate& ca = m_arrItems[a];
    Candidate& cb = m_arrItems[b];
    if (ca.nBuffer == Candidate::kInSource && cb.nBuffer == Candidate::kInSource && ca.pText + ca.nLength == cb.pText) {
      cb.pText = ca.pText;  // neighbours in the source: the joined text is a piece of it too
      cb.nLength += ca.nLength;
    } else {
      // a's buffer, if it has one, holds exactly its text (nothing is trimmed
      // before the joining ends): grow it, so a chain of joins appends.
      std::int32_t nBuffer = ca.nBuffer;
      if (nBuffer < 0) {
        nBuffer = NewBuffer();
        m_lstBuffers[static_cast<std::size_t>(nBuffer)].assign(ca.GetText());
      }
      std::u16string& text = m_lstBuffers[static_cast<std::size_t>(nBuffer)];
      text.append(cb.GetText());
      cb.pText = text.data();
      cb.nLength = static_cast<std::uint32_t>(text.size());
      cb.nBuffer = nBuffer;
    }
    cb.nKind = nKind;
    cb.nPos = ca.nPos;
  }

 private:
  std::int32_t NewBuffer() {
    if (m_nBuffersUsed == m_lstBuffers.size()) m_lstBuffers.emplace_back();
    m_lstBuffers[m_nBuffersUsed].clear();
    return static_cast<std::int32_t>(m_nBuffersUsed++);
  }

  std::vector<Candidate> m_arrItems;  // m_nSize candidates, then spare slots
  std::size_t m_nSize = 0;
  std::deque<std::u16string> m_lstBuffers;
  std::size_t m_nBuffersUsed = 0;
};

}  // namespace lexorin
