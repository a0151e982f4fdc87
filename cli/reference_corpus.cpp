/*
 * Adds up one set of term counts from the --reference paths. Count files are merged as they are
 * met, while the other paths are gathered, then expanded and counted together. Both routes go
 * through the same check and merge, and the caller's counts are written only at the end, on
 * success.
 */
#include "reference_corpus.h"

#include <iostream>
#include <vector>

#include "count_commands.h"
#include "glossary/count_file.h"
#include "input_files.h"
#include "input_text.h"
#include "message_line.h"

namespace lexorin::cli {

bool ReadReference(const CliOptions& opts, bool bFoldBlanks, TermCounts* pCounts, std::size_t* pnSkipped,
                   std::string* pError) {
  TermCounts total;
  // Set before anything is added: add compares new counts with total, so even the first count file
  // is held to the target's settings.
  total.bKeyPhrase = opts.bKeyPhrase ? 1 : 0;
  total.bFoldedBlanks = bFoldBlanks;
  const auto add = [&](const TermCounts& counts, const std::string& strName) {
    std::string strWhy;
    if (!CountedAlike(total, counts, &strWhy)) {
      *pError = "--reference " + strName + ": " + strWhy + "; count it again with " +
                (opts.bKeyPhrase ? "--mode keyphrase" : "--mode keyword") +
                (bFoldBlanks ? "" : " --keep-blanks");
      return false;
    }
    if (!MergeCounts(total, counts, &strWhy)) {
      *pError = "--reference " + strName + ": " + strWhy;
      return false;
    }
    return true;
  };
  std::vector<std::string> lstTexts;  // the paths that are not count files
  for (const std::string& strPath : opts.lstReference) {
    // Standard input is seen before it is known to be a count file.
    TextReadReport report;
    const bool bCounts = strPath == "-" ? IsCountFileText(PeekStandardInput(opts.read, &report)) : IsCountFile(strPath);
    if (!bCounts) {
      lstTexts.push_back(strPath);
      continue;
    }
    TermCounts counts;
    if (!ReadCountInput(strPath, &counts, pError)) {
      *pError = "--reference " + *pError;
      return false;
    }
    // Returning here means that no text file has been counted yet, wherever the refused count file
    // stands in the list.
    if (!add(counts, strPath)) return false;
  }
  if (!lstTexts.empty()) {
    const InputFiles inputs = ExpandInputs(lstTexts, opts.bRecurse);
    if (const std::string strLeftOut = CountFilesLeftOut(inputs); !strLeftOut.empty())
      std::cerr << MessageLine("--reference: " + strLeftOut);
    CProgressLine progress(inputs.lstFiles.size(), inputs.bSeveral && StandardErrorIsTerminal());
    // Once the progress line exists, problems are reported through it. They add to *pnSkipped,
    // which is not reset here.
    for (const std::string& strProblem : inputs.lstProblems) progress.Message("--reference " + strProblem);
    *pnSkipped += inputs.lstProblems.size();
    const TermCounts counts =
        CountFiles(inputs.lstFiles, opts.read, opts.bKeyPhrase, bFoldBlanks, progress, pnSkipped, "--reference ");
    // These counts cover all the text paths together, so a failure is reported under the first of
    // them.
    if (!add(counts, lstTexts.front())) return false;
  }
  if (total.nSize == 0) {
    *pError = "--reference: the reference corpus holds no terms";
    return false;
  }
  *pCounts = std::move(total);
  return true;
}

}  // namespace lexorin::cli
