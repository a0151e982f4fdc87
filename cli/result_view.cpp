/*
 * Looks up a displayed term by a linear scan over whole texts; the first match wins.
 */
#include "result_view.h"

namespace lexorin::cli {

int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm) {
  for (std::size_t i = 0; i < engine.m_arrDisplayed.size(); ++i)
    if (engine.m_arrDisplayed[i]->GetText() == strTerm) return static_cast<int>(i);
  return -1;
}

}  // namespace lexorin::cli
