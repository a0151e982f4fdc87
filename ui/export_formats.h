// The file types the export's save dialog offers: the tab-separated UTF-16LE
// export (the default, written as it always was) and two formats that
// terminology tools read, CSV in UTF-8 and a TBX termbase; the CSV also with
// the mark EF BB BF, by which spreadsheet programs know UTF-8.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "analysis/term_engine.h"
#include "analysis/view_settings.h"
#include "save_types.h"

namespace lexorin::ui {

enum class ExportFormat { kTsv, kCsv, kCsvBom, kTbx };

using ExportType = SaveType<ExportFormat>;

// In the order the dialog lists them; the first is the default.
inline constexpr ExportType kExportTypes[] = {
    {u"タブ区切りテキスト (*.csv)", u"*.csv", u"csv", ExportFormat::kTsv},
    {u"CSV (UTF-8) (*.csv)", u"*.csv", u"csv", ExportFormat::kCsv},
    {u"CSV (UTF-8, BOM 付き) (*.csv)", u"*.csv", u"csv", ExportFormat::kCsvBom},
    {u"TBX (*.tbx)", u"*.tbx", u"tbx", ExportFormat::kTbx},
    {u"All Files (*.*)", u"*.*", u"csv", ExportFormat::kTsv},
};

// The types as "description|pattern|...||", and each one's suffix.
QString ExportFilterPairs();
QStringList ExportSuffixes();
// The format of the type at nFilter (out of range: the default).
ExportFormat ExportFormatAt(int nFilter);

// The CSV or TBX bytes of the engine's terms as the glossary table builds
// them (glossary/glossary_table.h): folded by their text without blanks at
// the ends first, then filtered by the list's settings, sorted and, unless
// bAllEntries, passed through the two rules (these formats have no column
// for the "×" mark). The same bytes as `lexorin-cli analyze --format csv|tbx`
// on the same text with the same settings.
std::string BuildGlossaryExport(const CTermEngine& engine, const ViewSettings& view, bool bAllEntries,
                                ExportFormat nFormat);

}  // namespace lexorin::ui
