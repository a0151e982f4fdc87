// Finding a term among the shown ones (the views are built by
// analysis/result_view.h).
#pragma once

#include <string_view>

#include "analysis/result_view.h"

namespace lexorin::cli {

// The index of the displayed entry with exactly this text, or -1.
int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm);

}  // namespace lexorin::cli
