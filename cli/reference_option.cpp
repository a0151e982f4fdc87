/*
 * Translates the command line's options into a reference request, runs it with callbacks that show
 * progress and messages, and turns a failure into one line of text. The reader reports the kind of
 * problem; the advice that names command line options is worded here.
 */
#include "reference_option.h"

#include <iostream>
#include <optional>

#include "glossary/reference_corpus.h"
#include "message_line.h"
#include "terminal.h"

namespace lexorin::cli {

bool ReadReference(const CliOptions& opts, bool bFoldBlanks, const InputContext& context, TermCounts* pCounts,
                   std::size_t* pnSkipped, std::string* pError) {
  ReferenceOptions options;
  options.lstPaths = opts.lstReference;
  options.bRecurse = opts.bRecurse;
  options.read = opts.read;
  options.bKeyPhrase = opts.bKeyPhrase;
  options.bFoldBlanks = bFoldBlanks;
  // The line is drawn only once the reference's text files are known.
  std::optional<CProgressLine> line;
  CorpusProgress progress;
  // Creates the progress line, so it must run before the two callbacks below, which dereference
  // it. The callbacks capture locals by reference and are valid only during this call.
  progress.begin = [&](const InputFiles& inputs) {
    if (const std::string strLeftOut = CountFilesLeftOut(inputs, context.wording); !strLeftOut.empty())
      std::cerr << MessageLine("--reference: " + strLeftOut);
    line.emplace(inputs.lstFiles.size(), inputs.bSeveral && StandardErrorIsTerminal());
  };
  progress.fileDone = [&](std::uint64_t nUnits) { line->FileDone(nUnits); };
  progress.message = [&](std::string_view strLine) { line->Message("--reference " + std::string(strLine)); };
  ReferenceProblem problem;
  // Not a recursion: the ReferenceOptions argument selects another overload.
  if (ReadReference(options, progress, pCounts, pnSkipped, &problem, context)) return true;
  switch (problem.nKind) {
    case ReferenceProblem::Kind::kCountFile: *pError = "--reference " + problem.strWhy; break;
    // In keyphrase mode with blanks kept, the advice reads "count it again with --mode keyphrase
    // --keep-blanks".
    case ReferenceProblem::Kind::kCountedOtherwise:
      *pError = "--reference " + problem.strPath + ": " + problem.strWhy + "; count it again with " +
                (opts.bKeyPhrase ? "--mode keyphrase" : "--mode keyword") + (bFoldBlanks ? "" : " --keep-blanks");
      break;
    case ReferenceProblem::Kind::kNoTerms: *pError = "--reference: the reference corpus holds no terms"; break;
    default: *pError = "--reference " + problem.strPath + ": " + problem.strWhy; break;
  }
  return false;
}

}  // namespace lexorin::cli
