// Building the shown terms from the command line's filter, rule and sort options.
#pragma once

#include "cli_options.h"
#include "term_engine.h"

namespace lexorin::cli {

// Copies the options into the engine's settings and rebuilds its filtered
// view (sorted) and its displayed view, as the result window does after an
// analysis and a column click.
void BuildResultView(CTermEngine& engine, const ViewOptions& view);

// The index of the displayed entry with exactly this text, or -1.
int FindDisplayed(const CTermEngine& engine, std::u16string_view strTerm);

}  // namespace lexorin::cli
