#include "export_formats.h"

#include "blank_folding.h"
#include "csv_writer.h"
#include "tbx_writer.h"
#include "term_table.h"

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

std::string BuildGlossaryExport(const CTermEngine& engine, bool bAllEntries, ExportFormat nFormat) {
  // Folded entries keep positions in the engine's text, so it cuts their
  // context lines.
  TermStore folded = FoldBlanks(bAllEntries ? engine.m_arrFiltered : engine.m_arrDisplayed);
  const TermView view = [&folded] {
    TermView entries;
    entries.reserve(folded.size());
    for (const CTermEntry& entry : folded) entries.push_back(&entry);
    return entries;
  }();
  const TermTable table = DocumentTable(engine, view);
  switch (nFormat) {
    case ExportFormat::kTbx: return FormatTbx(table);
    case ExportFormat::kCsvBom: return "\xEF\xBB\xBF" + FormatCsv(table);
    default: return FormatCsv(table);
  }
}

}  // namespace lexorin::ui
