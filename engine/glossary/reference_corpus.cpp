/*
 * Builds one set of counts from a mix of count files and texts. Count files are merged into a
 * running total as they are met, while other paths are put aside, expanded together and analysed
 * as a single corpus whose counts are merged last. Both go through the same check of mode and
 * blank folding, and the caller's counts are written only when everything has succeeded.
 */
#include "glossary/reference_corpus.h"

#include <utility>

#include "glossary/count_file.h"
#include "glossary/input_files.h"
#include "io/messages.h"

namespace lexorin {

bool ReadCountInput(const std::string& strPath, TermCounts* pCounts, std::string* pError,
                    const InputContext& context) {
  if (strPath != "-") return ReadCountFile(strPath, pCounts, pError, nullptr, context.wording);
  // Default options, since the caller passes none; text already peeked at comes back as it was
  // decoded then.
  const TextReadOptions read;
  TextReadReport report;
  const std::u16string strText = TakeStandardInput(context.pStandardInput, read, &report);
  if (report.nStatus != TextReadReport::kOk) {
    *pError = ReadFailureMessage(strPath, read, report, context.wording);
    return false;
  }
  return ReadCountFileText("standard input", strText, pCounts, pError);
}

TermCounts CountFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read, bool bKeyPhrase,
                      bool bFoldBlanks, const CorpusProgress& progress, CorpusRun* pRun,
                      const InputContext& context) {
  CorpusOptions options;
  options.bKeyPhrase = bKeyPhrase ? 1 : 0;
  options.bFoldBlanks = bFoldBlanks;
  CCorpusStore corpus;
  *pRun = AnalyzeFiles(lstFiles, read, options, corpus, progress, context);
  // A stopped run may have analysed some of the files, so its partial counts are dropped.
  if (pRun->bCancelled) return {};
  return CountsOf(corpus);
}

bool ReadReference(const ReferenceOptions& options, const CorpusProgress& progress, TermCounts* pCounts,
                   std::size_t* pnSkipped, ReferenceProblem* pProblem, const InputContext& context) {
  // "-" is peeked at before it is read: through a reader of its own when
  // the caller gives none.
  StandardInput ownInput;
  // A copy, so that the function's own reader can be put in without changing the caller's context.
  // Peek and the later read must share one reader, or the peeked text would be lost.
  InputContext reading = context;
  if (!reading.pStandardInput) reading.pStandardInput = &ownInput;
  TermCounts total;
  // Set from the options before anything is added, so even the first count file is checked against
  // the wanted mode and folding, not taken as the model for the rest.
  total.bKeyPhrase = options.bKeyPhrase ? 1 : 0;
  total.bFoldedBlanks = options.bFoldBlanks;
  // Returns false so that callers can fill the problem and leave in one statement.
  const auto fail = [&](ReferenceProblem::Kind nKind, const std::string& strPath, std::string strWhy) {
    pProblem->nKind = nKind;
    pProblem->strPath = strPath;
    pProblem->strWhy = std::move(strWhy);
    return false;
  };
  const auto add = [&](const TermCounts& counts, const std::string& strPath) {
    std::string strWhy;
    if (!CountedAlike(total, counts, &strWhy)) return fail(ReferenceProblem::Kind::kCountedOtherwise, strPath, strWhy);
    if (!MergeCounts(total, counts, &strWhy)) return fail(ReferenceProblem::Kind::kCannotMerge, strPath, strWhy);
    return true;
  };
  std::vector<std::string> lstTexts;  // the paths that are not count files
  for (const std::string& strPath : options.lstPaths) {
    // Standard input is seen before it is known to be a count file.
    TextReadReport report;
    // The report is not tested here: the reader keeps it beside the text and gives it again when
    // the text is taken.
    const bool bCounts =
        strPath == "-" ? IsCountFileText(reading.pStandardInput->Peek(options.read, &report)) : IsCountFile(strPath);
    if (!bCounts) {
      lstTexts.push_back(strPath);
      continue;
    }
    TermCounts counts;
    std::string strError;
    if (!ReadCountInput(strPath, &counts, &strError, reading))
      return fail(ReferenceProblem::Kind::kCountFile, strPath, std::move(strError));
    // add has already filled *pProblem.
    if (!add(counts, strPath)) return false;
  }
  if (!lstTexts.empty()) {
    const InputFiles inputs = ExpandInputs(lstTexts, options.bRecurse);
    if (progress.begin) progress.begin(inputs);
    if (progress.message)
      for (const std::string& strProblem : inputs.lstProblems) progress.message(strProblem);
    *pnSkipped += inputs.lstProblems.size();
    CorpusRun run;
    const TermCounts counts =
        CountFiles(inputs.lstFiles, options.read, options.bKeyPhrase, options.bFoldBlanks, progress, &run, reading);
    *pnSkipped += run.nSkipped;
    // Tested before add, so a stopped run is reported as cancelled and not as a reference without
    // terms.
    if (run.bCancelled) return fail(ReferenceProblem::Kind::kCancelled, lstTexts.front(), {});
    if (!add(counts, lstTexts.front())) return false;
  }
  // Also reached when no path was given or no text yielded a term.
  if (total.nSize == 0) return fail(ReferenceProblem::Kind::kNoTerms, {}, {});
  *pCounts = std::move(total);
  return true;
}

}  // namespace lexorin
