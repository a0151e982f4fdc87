/*
 * Carries out count, which makes term counts from text inputs, and merge, which adds up existing
 * count files. Both build one TermCounts in memory and pass it to the same writer as their last
 * step, so input that fails or overflows ends the command before the output is touched.
 */
#include "count_commands.h"

#include <iostream>
#include <stdexcept>


#include "glossary/count_file.h"
#include "exit_status.h"
#include "io/export_file.h"
#include "glossary/reference_corpus.h"
#include "message_line.h"
#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin::cli {

namespace {

// The counts are formatted in full before the output is opened; "-" goes to standard output, where
// sources plays no part.
int WriteCounts(const TermCounts& counts, const std::string& strOutput, std::span<const platform::FileIdentity> sources) {
  const std::string bytes = FormatCountFile(counts);
  const WriteResult result =
      strOutput == "-" ? WriteBytesToStandardOutput(bytes) : WriteBytesFile(strOutput, bytes, sources);
  if (!result) {
    std::cerr << MessageLine(ToUtf8(kMsgCannotWrite) + ' ' + result.strError);
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace

int RunCount(const CliOptions& opts, const InputFiles& inputs, std::span<const platform::FileIdentity> sources,
             const InputContext& context) {
  CProgressLine progress(inputs.lstFiles.size(), inputs.bSeveral && StandardErrorIsTerminal());
  for (const std::string& strProblem : inputs.lstProblems) progress.Message(strProblem);
  std::size_t nSkipped = inputs.lstProblems.size();
  TermCounts counts;
  try {
    CorpusRun run;
    // Blanks are folded unless the option to keep them is set, hence the negation.
    counts = CountFiles(inputs.lstFiles, opts.read, opts.bKeyPhrase, !opts.bKeepBlanks, ProgressThrough(progress), &run,
                        context);
    nSkipped += run.nSkipped;
  } catch (const std::overflow_error& e) {
    progress.Message(e.what());
    return kExitInput;
  }
  progress.Finish();
  // Returning here leaves an existing output file as it was, rather than replacing it with empty
  // counts.
  if (counts.nFiles == 0) {
    std::cerr << MessageLine("no input could be read; nothing written");
    return kExitInput;
  }
  const int nStatus = WriteCounts(counts, opts.strOutput, sources);
  return nStatus != kExitOk ? nStatus : nSkipped ? kExitSkipped : kExitOk;
}

int RunMerge(const CliOptions& opts, std::span<const platform::FileIdentity> sources, const InputContext& context) {
  // Every count file is read whole before anything is written, so that
  // --into may replace the first.
  TermCounts total;
  for (std::size_t i = 0; i < opts.lstInputs.size(); ++i) {
    TermCounts counts;
    std::string strError;
    if (!ReadCountInput(opts.lstInputs[i], &counts, &strError, context)) {
      std::cerr << MessageLine(strError);
      return kExitInput;
    }
    // The first file becomes the total itself and each later one is merged into it, so a single
    // input is written out with its own counts. A file that cannot be merged is named in the
    // message.
    if (i == 0) {
      total = std::move(counts);
    } else if (!MergeCounts(total, counts, &strError)) {
      std::cerr << MessageLine(opts.lstInputs[i] + ": " + strError);
      return kExitInput;
    }
  }
  return WriteCounts(total, opts.strOutput, sources);
}

}  // namespace lexorin::cli
