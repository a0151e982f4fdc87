// Analysing many files into one corpus, on all cores.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "glossary/corpus_store.h"
#include "terminal.h"
#include "text/text_decoding.h"

namespace lexorin::cli {

// Analyses each file on its own (standard input for "-") and merges their
// stores into corpus, which must be empty, in the order of the files,
// whatever order the threads finish in: the corpus never depends on timing.
// Files are handed out in order to one worker per core, so memory stays
// near the files in flight plus the corpus. A file that cannot be read is
// named through progress and skipped; notices (an encoding told from the
// bytes) go there too. Returns the number of files skipped. Throws what the
// merge throws (std::overflow_error for a frequency past INT32_MAX).
// strLabel starts each message about a file (the option that named it).
std::size_t AnalyzeFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read,
                         const CorpusOptions& options, CCorpusStore& corpus, CProgressLine& progress,
                         const std::string& strLabel = {});

}  // namespace lexorin::cli
