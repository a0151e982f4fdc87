// Analysing many files into one corpus, on all cores, with progress and
// cancellation.
//
//   lexorin::CCorpusStore corpus;
//   lexorin::CorpusProgress progress;
//   progress.fileDone = [&](std::uint64_t nUnits) { ... };   // any thread
//   progress.message = [&](std::string_view strLine) { ... }; // any thread
//   progress.stop = stopSource.get_token();                  // optional
//   const lexorin::CorpusRun run = lexorin::AnalyzeFiles(files, read, options, corpus, progress);
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/corpus_store.h"
#include "glossary/input_files.h"
#include "glossary/standard_input.h"
#include "text/text_decoding.h"

namespace lexorin {

// What a long run reports while it works. The callbacks but begin are
// called from the worker threads, so they must be safe to call from several
// at once; any may be empty.
// How one file of a run went, for a front end that lists its files.
struct CorpusFileReport {
  std::size_t nFile = 0;       // its index in the list of files
  bool bRead = false;          // it was analysed and merged
  TextReadReport read;         // how it was read: the encoding, or why it could not be
  bool bCountFile = false;     // read, but a count file, so no text (not bRead)
  std::string strError;        // not bRead: the one-line message (progress.message gets it too)
  std::uint64_t nUnits = 0;    // bRead: its length in code units
  std::size_t nTerms = 0;      // bRead: its distinct terms, folded as the corpus folds them
};

struct CorpusProgress {
  // Called once, before the others, by the functions that expand their
  // inputs themselves (ReadReference), with what the expansion found; its
  // problems are then reported through message.
  std::function<void(const InputFiles& inputs)> begin;
  // A file is analysed; nUnits: its length in code units.
  std::function<void(std::uint64_t nUnits)> fileDone;
  // A line for the user: a file that could not be read (it is skipped), or a
  // notice on one that was (its encoding told from its bytes, bytes replaced).
  std::function<void(std::string_view strLine)> message;
  // Each file once it is analysed or skipped, with what fileDone and
  // message say and more (any thread).
  std::function<void(const CorpusFileReport& report)> fileRead;
  // Once stop is requested no further file is started; the files in flight
  // are finished and thrown away.
  std::stop_token stop;
};

struct CorpusRun {
  std::size_t nSkipped = 0;  // files that could not be read
  bool bCancelled = false;   // stopped through progress.stop; the corpus is then empty
};

// Analyses each file on its own (standard input for "-"; LoadInput with
// context) and merges their
// stores into corpus, which must be empty, in the order of the files,
// whatever order the threads finish in: the corpus never depends on timing.
// Files are handed out in order to one worker per core, so memory stays
// near the files in flight plus the corpus. Throws what the merge throws
// (std::overflow_error for a frequency past INT32_MAX).
CorpusRun AnalyzeFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read,
                       const CorpusOptions& options, CCorpusStore& corpus, const CorpusProgress& progress,
                       const InputContext& context = {});

// The same with each file read as its own options say (lstRead: one per
// file), for a front end where the user names an encoding for a file.
CorpusRun AnalyzeFiles(const std::vector<std::string>& lstFiles, const std::vector<TextReadOptions>& lstRead,
                       const CorpusOptions& options, CCorpusStore& corpus, const CorpusProgress& progress,
                       const InputContext& context = {});

}  // namespace lexorin
