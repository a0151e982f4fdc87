// The string, length and frequency filter that builds the filtered view.
#include "analysis/result_filter.h"

#include <cstdint>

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

bool MatchesFilter(const ViewSettings& settings, unsigned nLength, int nFreq, std::u16string_view strText) {
  // The length bound compares unsigned, so a negative bound is a huge one.
  if (!PassesBound<std::uint32_t>(settings.nLengthMode, nLength, static_cast<std::uint32_t>(settings.nLengthBound)))
    return false;
  if (!PassesBound<std::int32_t>(settings.nFreqMode, nFreq, settings.nFreqBound)) return false;
  const std::u16string_view strFilter = settings.strFilter;
  switch (settings.nMatch) {
    case MATCH_EXACT: return strText == strFilter;
    case MATCH_PARTIAL: return strText.find(strFilter) != std::u16string_view::npos;
    case MATCH_PREFIX: return strText.starts_with(strFilter);
    // ends_with also refuses a filtering string longer than the text.
    case MATCH_SUFFIX: return strText.ends_with(strFilter);
    default: return false;
  }
}

void AppendFiltered(const ViewSettings& settings, const TermStore& terms, TermView& view) {
  // Room for the whole list at once: growing step by step would copy the
  // view over and over.
  view.reserve(view.size() + terms.size());
  for (const CTermEntry& entry : terms)
    if (MatchesFilter(settings, entry.GetLength(), entry.GetFreq(), entry.GetText())) view.push_back(&entry);
}

TermView FilterTerms(const ViewSettings& settings, const TermStore& terms) {
  TermView view;
  AppendFiltered(settings, terms, view);
  return view;
}

}  // namespace lexorin
