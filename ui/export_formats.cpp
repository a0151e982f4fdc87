#include "export_formats.h"

#include "glossary/csv_writer.h"
#include "glossary/tbx_writer.h"
#include "glossary/glossary_table.h"

namespace lexorin::ui {

QString ExportFilterPairs() {
  QString strPairs;
  for (const ExportType& type : kExportTypes)
    strPairs += QString::fromUtf16(type.pszDescription) + u'|' + QString::fromUtf16(type.pszPattern) + u'|';
  return strPairs + u'|';
}

QStringList ExportSuffixes() {
  QStringList lstSuffixes;
  for (const ExportType& type : kExportTypes) lstSuffixes << QString::fromUtf16(type.pszSuffix);
  return lstSuffixes;
}

ExportFormat ExportFormatAt(int nFilter) {
  const bool bKnown = nFilter >= 0 && nFilter < static_cast<int>(std::size(kExportTypes));
  return bKnown ? kExportTypes[nFilter].nFormat : ExportFormat::kTsv;
}

std::string BuildGlossaryExport(const CTermEngine& engine, const ViewSettings& view, bool bAllEntries,
                                ExportFormat nFormat) {
  const CCorpusStore corpus = DocumentCorpus(engine);
  TableSettings settings;
  settings.view = view;
  // Every row that passes the filter: the two rules off.
  if (bAllEntries) settings.view.bAlnumRule = settings.view.bHiraganaRule = false;
  settings.pRules = &engine.Rules();
  const TermTable table = BuildTermTable(corpus, settings);
  switch (nFormat) {
    case ExportFormat::kTbx: return FormatTbx(table);
    // The mark spreadsheet programs look for to read the file as UTF-8.
    case ExportFormat::kCsvBom: return "\xEF\xBB\xBF" + FormatCsv(table);
    default: return FormatCsv(table);
  }
}

}  // namespace lexorin::ui
