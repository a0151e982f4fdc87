// Keyword-in-context lines and the context text of a displayed entry.
#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "analysis/term_engine.h"

namespace lexorin {

void CTermEngine::AppendContextLine(std::u16string& out, const CTermEntry* pEntry, int nOccur, int nLength) const {
  if (nOccur < 0 || static_cast<std::size_t>(nOccur) >= pEntry->m_arrOccur.size())
    throw std::invalid_argument("occurrence index outside the entry's occurrences");
  const std::int64_t p = pEntry->m_arrOccur[static_cast<std::size_t>(nOccur)].nPos;
  const std::u16string_view work = m_strWork;
  // Cuts [nStart, nStart + nCount) out of the working copy, shortened at its end.
  auto cut = [&work](std::int64_t nStart, std::int64_t nCount) {
    const std::size_t nFrom = std::min(static_cast<std::size_t>(std::max<std::int64_t>(nStart, 0)), work.size());
    return work.substr(nFrom, static_cast<std::size_t>(std::max<std::int64_t>(nCount, 0)));
  };
  if (p >= CONTEXT_WIDTH) {
    out += cut(p - CONTEXT_WIDTH, std::int64_t{nLength} + 2 * CONTEXT_WIDTH);
  } else {
    // Near the start the term is pushed to column 30 by spaces in front.
    out.append(static_cast<std::size_t>(CONTEXT_WIDTH - p), u' ');
    out += cut(0, p + nLength + CONTEXT_WIDTH);
  }
}

std::u16string CTermEngine::GetContextLine(const CTermEntry* pEntry, int nOccur, int nLength) const {
  std::u16string line;
  AppendContextLine(line, pEntry, nOccur, nLength);
  return line;
}

std::u16string CTermEngine::GetContextText(int nIndex, int* pnLength, std::vector<int>* pOffsets) const {
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_arrDisplayed.size())
    throw std::invalid_argument("index outside the displayed view");
  const CTermEntry* pEntry = m_arrDisplayed[static_cast<std::size_t>(nIndex)];
  const int nLength = static_cast<int>(pEntry->GetLength());
  if (pnLength) *pnLength = nLength;

  std::u16string text;
  if (!pOffsets) {
    text = pEntry->GetText();
    text += u'\t';
    AppendContextLine(text, pEntry, 0, nLength);
    text += u'\n';
    return text;
  }
  const int nLines = static_cast<int>(std::min<std::size_t>(pEntry->m_arrOccur.size(), MAX_CONTEXT_LINES));
  for (int i = 0; i < nLines; ++i) {
    // The running length of the text is the offset of this line's start.
    pOffsets->push_back(static_cast<int>(text.size()) + CONTEXT_WIDTH);
    AppendContextLine(text, pEntry, i, nLength);
    text += u'\n';
  }
  return text;
}

}  // namespace lexorin
