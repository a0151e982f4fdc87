// analyze --reference: the reference read (glossary/reference_corpus.h) with
// the tool's progress line and its messages.
#pragma once

#include <cstddef>
#include <string>

#include "cli_options.h"
#include "glossary/standard_input.h"
#include "glossary/term_counts.h"

namespace lexorin::cli {

// The counts of every --reference path, counted in the target's mode and
// blank folding. false with a one-line message when a count file cannot be
// read or was counted otherwise, or the reference holds no term. Unreadable
// files are named on standard error and counted in *pnSkipped. "-" is read
// through context.
bool ReadReference(const CliOptions& opts, bool bFoldBlanks, const InputContext& context, TermCounts* pCounts,
                   std::size_t* pnSkipped, std::string* pError);

}  // namespace lexorin::cli
