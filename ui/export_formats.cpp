/*
 * Turns the table of export types into the save dialog's filter string and suffixes, and builds
 * the glossary bytes for a chosen format. The export goes from the engine's corpus to a term table
 * and then to one formatter.
 */
#include "export_formats.h"

#include "glossary/csv_writer.h"
#include "glossary/tbx_writer.h"
#include "glossary/glossary_table.h"

namespace lexorin::ui {

QString ExportFilterPairs() {
  QString strPairs;
  for (const ExportType& type : kExportTypes)
    strPairs += QString::fromUtf16(type.pszDescription) + u'|' + QString::fromUtf16(type.pszPattern) + u'|';
  // Each type already ends in a bar, so one more makes the closing pair.
  return strPairs + u'|';
}

QStringList ExportSuffixes() { return SaveTypeSuffixes<ExportFormat>(kExportTypes); }

ExportFormat ExportFormatAt(int nFilter) { return SaveTypeFormatAt<ExportFormat>(kExportTypes, nFilter); }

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
    case ExportFormat::kCsvBom: return FormatCsv(table, true);
    // Both kCsv and kTsv land here, so kTsv yields CSV rather than tab-separated text.
    default: return FormatCsv(table);
  }
}

}  // namespace lexorin::ui
