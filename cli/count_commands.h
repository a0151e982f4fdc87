// The count and merge commands, and the count files they read and write.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "cli_options.h"
#include "input_files.h"
#include "platform/file_writing.h"
#include "terminal.h"
#include "glossary/term_counts.h"

namespace lexorin::cli {

// Reads a count file, or standard input for "-" (see PeekStandardInput).
// false with a one-line message naming it when it cannot be read, is no
// count file or is malformed.
bool ReadCountInput(const std::string& strPath, TermCounts* pCounts, std::string* pError);

// The counts of files analysed as a corpus in the given mode and blank
// folding. Unreadable files are named through progress and counted in
// *pnSkipped.
TermCounts CountFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read, bool bKeyPhrase,
                      bool bFoldBlanks, CProgressLine& progress, std::size_t* pnSkipped,
                      const std::string& strLabel = {});

// lexorin-cli count (over the inputs, ExpandInputs of opts.lstInputs) and
// merge: the exit status (messages written to standard error). The output
// is never one of sources (input_sources.h).
int RunCount(const CliOptions& opts, const InputFiles& inputs, std::span<const platform::FileIdentity> sources);
int RunMerge(const CliOptions& opts, std::span<const platform::FileIdentity> sources);

}  // namespace lexorin::cli
