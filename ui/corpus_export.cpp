#include "corpus_export.h"

#include "glossary/count_file.h"
#include "glossary/csv_writer.h"
#include "glossary/glossary_writer.h"
#include "glossary/tbx_writer.h"
#include "glossary/term_counts.h"
#include "glossary/tsv_writer.h"

namespace lexorin::ui {

QStringList CorpusExportNameFilters() {
  QStringList lstFilters;
  for (const CorpusExportType& type : kCorpusExportTypes) lstFilters << QString::fromUtf16(type.pszDescription);
  return lstFilters;
}

QStringList CorpusExportSuffixes() {
  QStringList lstSuffixes;
  for (const CorpusExportType& type : kCorpusExportTypes) lstSuffixes << QString::fromUtf16(type.pszSuffix);
  return lstSuffixes;
}

CorpusExportFormat CorpusExportFormatAt(int nFilter) {
  const bool bKnown = nFilter >= 0 && nFilter < static_cast<int>(std::size(kCorpusExportTypes));
  return bKnown ? kCorpusExportTypes[nFilter].nFormat : CorpusExportFormat::kTsv;
}

std::string CorpusExportBytes(const TermTable& table, const CCorpusStore& corpus, CorpusExportFormat nFormat) {
  switch (nFormat) {
    case CorpusExportFormat::kTsv: return FormatTableTsv(table);
    case CorpusExportFormat::kCsv: return FormatCsv(table);
    case CorpusExportFormat::kCsvBom: return "\xEF\xBB\xBF" + FormatCsv(table);
    case CorpusExportFormat::kTbx: return FormatTbx(table);
    case CorpusExportFormat::kGlossary: return FormatGlossary(table);
    case CorpusExportFormat::kCounts: return FormatCountFile(CountsOf(corpus));
  }
  return {};
}

}  // namespace lexorin::ui
