// Where a term of the corpus window's list occurs: the files holding it
// read again one at a time (in the encoding each was read in), its
// positions there as the corpus kept them (CorpusDetail::kPostings), and
// its concordance lines (glossary/concordance.h), for the concordance view
// and the dispersion plot.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

#include "glossary/concordance.h"
#include "glossary/corpus_store.h"
#include "text/text_encodings.h"

namespace lexorin::ui {

// The files of the analysis that made a corpus, by document number.
struct CorpusSources {
  std::vector<std::string> lstFiles;
  std::vector<TextEncoding> lstReadIn;   // the encoding each was read in
  std::vector<std::uint64_t> lstUnits;   // its length in code units
};

// The term's occurrences in the files holding it, in document order; the
// lists are indexed alike ("documents" of the concordance and the plot).
struct TermOccurrences {
  std::vector<std::size_t> lstDocs;      // the corpus's document numbers
  QStringList lstNames;                  // the files' names
  std::vector<std::int64_t> lstLengths;  // their lengths in code units
  std::vector<std::vector<std::int32_t>> lstPositions;
  std::vector<ConcordanceLine> lstLines;
  QString strProblem;                    // why a file's lines are missing (it changed or went)
};

// The code units of context on each side of a concordance line, as the tool's kwic.
inline constexpr std::size_t kConcordanceContext = 30;

// Reads document nDoc's file again as it was read; false, with why in
// pProblem, when it cannot be.
bool ReadSource(const CorpusSources& sources, std::size_t nDoc, std::u16string* pText, QString* pProblem);

TermOccurrences FindOccurrences(const CCorpusStore& corpus, const CTermEntry& entry, const CorpusSources& sources);

}  // namespace lexorin::ui
