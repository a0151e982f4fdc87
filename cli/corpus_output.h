// analyze beyond one plain analysis: several files merged by term, keyness
// against a reference, known terms, the glossary formats.
#pragma once

#include "cli_options.h"
#include "glossary/input_files.h"
#include "glossary/standard_input.h"

namespace lexorin::cli {

// Whether analyze takes this road rather than printing one engine's view:
// with several inputs or a folder (bSeveral), --reference, --known or a
// glossary format.
bool NeedsCorpusAnalysis(const CliOptions& opts, bool bSeveral);

// Runs analyze on this road over the inputs (ExpandInputs of
// opts.lstInputs) and returns the exit status (messages written to standard
// error). "-" (an input, --reference or --known) is read through
// context.
int RunCorpusAnalyze(const CliOptions& opts, const InputFiles& inputs, const InputContext& context);

}  // namespace lexorin::cli
