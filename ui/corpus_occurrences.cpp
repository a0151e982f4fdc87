/*
 * Rereads the source files that hold a term and turns the stored positions into concordance lines.
 * FindOccurrences walks the term's documents, gets each text through ReadSource and appends to
 * parallel lists. A file that fails is left out of them all, and strProblem keeps the last reason.
 */
#include "corpus_occurrences.h"

#include <QFileInfo>

#include <stdexcept>

#include "failure_messages.h"
#include "glossary/corpus_postings.h"
#include "text/text_decoding.h"

namespace lexorin::ui {

bool ReadSource(const CorpusSources& sources, std::size_t nDoc, std::u16string* pText, QString* pProblem) {
  // An unknown document number returns false with pProblem left as it was.
  if (nDoc >= sources.lstFiles.size()) return false;
  TextReadOptions read;
  // The encoding found at the first reading is named outright, since stored positions fit only a
  // text decoded the same way.
  read.nEncoding = sources.lstReadIn[nDoc];
  TextReadReport report;
  *pText = ReadTextFile(sources.lstFiles[nDoc], read, &report);
  if (report.nStatus == TextReadReport::kOk) return true;
  *pProblem = QFile::decodeName(QByteArray::fromStdString(sources.lstFiles[nDoc])) + QStringLiteral(": ") +
              ReadFailureReason(read.nEncoding, report);
  return false;
}

TermOccurrences FindOccurrences(const CCorpusStore& corpus, const CTermEntry& entry, const CorpusSources& sources) {
  TermOccurrences found;
  // File by file, each text read, cut into its lines and let go: a term in
  // every file never holds all their texts at once.
  std::u16string strText;
  for (const DocumentPositions& share : TermPositions(corpus, corpus.IndexOf(&entry))) {
    const std::size_t nDoc = share.nDoc;
    if (nDoc >= sources.lstFiles.size()) continue;
    if (!ReadSource(sources, nDoc, &strText, &found.strProblem)) continue;
    // BuildConcordance takes a list of documents; this one gets a list of one.
    std::vector<std::vector<std::int32_t>> positions(1);
    for (const TermOccurrence& occurrence : share.positions) positions[0].push_back(occurrence.nPos);
    std::vector<ConcordanceLine> lines;
    try {
      lines = BuildConcordance({strText}, positions, entry.GetLength(), kConcordanceContext);
    } catch (const std::out_of_range&) {
      // The text read again is not the one analysed.
      found.strProblem = QStringLiteral("解析の後でファイルが変わりました。もう一度解析してください。");
      continue;
    }
    for (ConcordanceLine& line : lines) {
      // Replaces the number within that single-document call by the index this file is about to
      // get, so it must precede the push to lstDocs. If documents 2 and 5 hold the term and 2
      // cannot be read, the lines of 5 get 0, and lstDocs[0] is 5.
      line.nDocument = found.lstDocs.size();
      found.lstLines.push_back(std::move(line));
    }
    found.lstDocs.push_back(nDoc);
    found.lstNames << QFileInfo(QFile::decodeName(QByteArray::fromStdString(sources.lstFiles[nDoc]))).fileName();
    found.lstLengths.push_back(static_cast<std::int64_t>(sources.lstUnits[nDoc]));
    found.lstPositions.push_back(std::move(positions[0]));
  }
  return found;
}

}  // namespace lexorin::ui
