/*
 * Maps the save dialog's filters to formats and produces the bytes of the one chosen. The filter
 * lists and the lookup by index all read kCorpusExportTypes, so they share its order.
 */
#include "corpus_export.h"

#include "glossary/count_file.h"
#include "glossary/csv_writer.h"
#include "glossary/glossary_writer.h"
#include "glossary/tbx_writer.h"
#include "glossary/term_counts.h"
#include "glossary/tsv_writer.h"

namespace lexorin::ui {

QStringList CorpusExportNameFilters() { return SaveTypeDescriptions<CorpusExportFormat>(kCorpusExportTypes); }

QStringList CorpusExportSuffixes() { return SaveTypeSuffixes<CorpusExportFormat>(kCorpusExportTypes); }

CorpusExportFormat CorpusExportFormatAt(int nFilter) {
  return SaveTypeFormatAt<CorpusExportFormat>(kCorpusExportTypes, nFilter);
}

std::string CorpusExportBytes(const TermTable& table, const CCorpusStore& corpus, CorpusExportFormat nFormat) {
  switch (nFormat) {
    case CorpusExportFormat::kTsv: return FormatTableTsv(table);
    case CorpusExportFormat::kCsv: return FormatCsv(table);
    case CorpusExportFormat::kCsvBom: return FormatCsv(table, true);
    case CorpusExportFormat::kTbx: return FormatTbx(table);
    case CorpusExportFormat::kGlossary: return FormatGlossary(table);
    // The only format built from the corpus instead of the table, so rows missing from the table
    // are still counted.
    case CorpusExportFormat::kCounts: return FormatCountFile(CountsOf(corpus));
  }
  return {};
}

}  // namespace lexorin::ui
