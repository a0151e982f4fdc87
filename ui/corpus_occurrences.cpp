#include "corpus_occurrences.h"

#include <QFileInfo>

#include <stdexcept>

#include "failure_messages.h"
#include "glossary/corpus_postings.h"
#include "text/text_decoding.h"

namespace lexorin::ui {

TermOccurrences FindOccurrences(const CCorpusStore& corpus, const CTermEntry& entry, const CorpusSources& sources) {
  TermOccurrences found;
  for (const DocumentPositions& share : TermPositions(corpus, corpus.IndexOf(&entry))) {
    const std::size_t nDoc = share.nDoc;
    if (nDoc >= sources.lstFiles.size()) continue;
    TextReadOptions read;
    read.nEncoding = sources.lstReadIn[nDoc];
    TextReadReport report;
    std::u16string strText = ReadTextFile(sources.lstFiles[nDoc], read, &report);
    const QString strPath = QFile::decodeName(QByteArray::fromStdString(sources.lstFiles[nDoc]));
    if (report.nStatus != TextReadReport::kOk) {
      found.strProblem = strPath + QStringLiteral(": ") + ReadFailureReason(read.nEncoding, report);
      continue;
    }
    found.lstDocs.push_back(nDoc);
    found.lstNames << QFileInfo(strPath).fileName();
    found.lstLengths.push_back(static_cast<std::int64_t>(sources.lstUnits[nDoc]));
    std::vector<std::int32_t>& positions = found.lstPositions.emplace_back();
    for (const TermOccurrence& occurrence : share.positions) positions.push_back(occurrence.nPos);
    found.lstTexts.push_back(std::move(strText));
  }
  std::vector<std::u16string_view> documents(found.lstTexts.begin(), found.lstTexts.end());
  try {
    found.lstLines = BuildConcordance(documents, found.lstPositions, entry.GetLength(), kConcordanceContext);
  } catch (const std::out_of_range&) {
    // The text read again is not the one analysed.
    found.strProblem = QStringLiteral("解析の後でファイルが変わりました。もう一度解析してください。");
  }
  return found;
}

}  // namespace lexorin::ui
