// The string, length and frequency filter that builds the filtered view.
#include <cstdint>

#include "analysis/term_engine.h"

namespace lexorin {
namespace {

// An inclusive minimum or maximum.
// Modes below BOUND_NONE count as none, modes above BOUND_MAX pass nothing.
template <typename T>
bool PassesBound(int nMode, T value, T bound) {
  switch (nMode) {
    case BOUND_MIN: return bound <= value;
    case BOUND_MAX: return value <= bound;
    default: return nMode <= BOUND_NONE;
  }
}

}  // namespace

bool CTermEngine::MatchesFilter(MatchMode nMode, unsigned nLength, int nFreq, std::u16string_view strText) const {
  // The length bound compares unsigned, so a negative bound is a huge one.
  if (!PassesBound<std::uint32_t>(m_nLengthMode, nLength, static_cast<std::uint32_t>(m_nLengthBound))) return false;
  if (!PassesBound<std::int32_t>(m_nFreqMode, nFreq, m_nFreqBound)) return false;
  const std::u16string_view strFilter = m_strFilter;
  switch (nMode) {
    case MATCH_EXACT: return strText == strFilter;
    case MATCH_PARTIAL: return strText.find(strFilter) != std::u16string_view::npos;
    case MATCH_PREFIX: return strText.starts_with(strFilter);
    // ends_with also refuses a filtering string longer than the text.
    case MATCH_SUFFIX: return strText.ends_with(strFilter);
    default: return false;
  }
}

void CTermEngine::ApplyFilter(MatchMode nMode) {
  m_arrFiltered.clear();
  // Room for the whole store at once: growing step by step would copy the
  // view over and over.
  m_arrFiltered.reserve(m_lstTerms.size());
  for (const CTermEntry& entry : m_lstTerms)
    if (MatchesFilter(nMode, entry.GetLength(), entry.GetFreq(), entry.GetText())) m_arrFiltered.push_back(&entry);
}

}  // namespace lexorin
