// The reference corpus of analyze --reference: count files read, files and
// folders counted, all added up.
#pragma once

#include <cstddef>
#include <string>

#include "cli_options.h"
#include "glossary/term_counts.h"

namespace lexorin::cli {

// The counts of every --reference path, counted in the target's mode and
// blank folding (count files must have been counted so). false with a
// one-line message when a count file cannot be read or was counted
// otherwise, or the reference holds no term. Unreadable files are named on
// standard error and counted in *pnSkipped.
bool ReadReference(const CliOptions& opts, bool bFoldBlanks, TermCounts* pCounts, std::size_t* pnSkipped,
                   std::string* pError);

}  // namespace lexorin::cli
