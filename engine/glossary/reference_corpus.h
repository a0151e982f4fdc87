// Counting a corpus and reading a reference: count files read
// (count_file.h), files and folders counted, all added up (the reference of
// keyness, keyness.h).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "glossary/corpus_analysis.h"
#include "glossary/standard_input.h"
#include "glossary/term_counts.h"
#include "text/text_decoding.h"

namespace lexorin {

// Reads a count file, or standard input for "-" (through
// context.pStandardInput when given, standard_input.h). false with a one-line message naming it
// when it cannot be read, is no count file or is malformed.
bool ReadCountInput(const std::string& strPath, TermCounts* pCounts, std::string* pError,
                    const InputContext& context = {});

// The counts of files analysed as a corpus in the given mode and blank
// folding (AnalyzeFiles): *pRun says how many were skipped and whether the
// run was stopped (the counts are then empty).
TermCounts CountFiles(const std::vector<std::string>& lstFiles, const TextReadOptions& read, bool bKeyPhrase,
                      bool bFoldBlanks, const CorpusProgress& progress, CorpusRun* pRun,
                      const InputContext& context = {});

struct ReferenceOptions {
  std::vector<std::string> lstPaths;  // count files, text files and folders, in any mix
  bool bRecurse = false;              // folders within folders too (ExpandInputs)
  TextReadOptions read;               // for the text files
  bool bKeyPhrase = true;             // the target's mode and blank folding:
  bool bFoldBlanks = true;            // count files must have been counted so
};

// Why a reference could not be read.
struct ReferenceProblem {
  enum class Kind {
    kNone,
    kCountFile,         // a count file cannot be read: strWhy is the whole message
    kCountedOtherwise,  // a count file (or the texts) counted in another mode or folding
    kCannotMerge,       // adding the counts failed (a total past its limit)
    kNoTerms,           // the reference holds no term
    kCancelled,         // stopped through progress.stop
  };
  Kind nKind = Kind::kNone;
  std::string strPath;  // the count file, or the first path that is not one
  std::string strWhy;
};

// The counts of every path of options, added up. The paths that are not
// count files are expanded (ExpandInputs) and analysed as one corpus;
// progress.begin is told what they expand to. Folders that cannot be listed
// and files that cannot be read are reported through progress.message and
// counted in *pnSkipped. false with *pProblem filled when the reference
// cannot be used. A "-" path is read through context.pStandardInput when
// given (peeked at to tell a count file from a text), else directly.
bool ReadReference(const ReferenceOptions& options, const CorpusProgress& progress, TermCounts* pCounts,
                   std::size_t* pnSkipped, ReferenceProblem* pProblem, const InputContext& context = {});

}  // namespace lexorin
