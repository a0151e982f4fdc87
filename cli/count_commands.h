// The count and merge commands: the tool's side of glossary/reference_corpus.h
// and glossary/count_file.h.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli_options.h"
#include "glossary/input_files.h"
#include "glossary/standard_input.h"
#include "platform/file_writing.h"
#include "terminal.h"
#include "glossary/term_counts.h"

namespace lexorin::cli {

// lexorin-cli count (over the inputs, ExpandInputs of opts.lstInputs) and
// merge: the exit status (messages written to standard error). The output
// is never one of sources (input_sources.h). "-" is read through
// context.
int RunCount(const CliOptions& opts, const InputFiles& inputs, std::span<const platform::FileIdentity> sources,
             const InputContext& context);
int RunMerge(const CliOptions& opts, std::span<const platform::FileIdentity> sources, const InputContext& context);

}  // namespace lexorin::cli
