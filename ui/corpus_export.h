// The corpus window's export: the list in each of the tool's formats,
// written by the engine's writers from the table the list shows, so the
// bytes are those of `lexorin-cli analyze --format ...` (and, for the count
// file, `lexorin-cli count`) with the same inputs and settings.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

#include "glossary/corpus_store.h"
#include "glossary/term_table.h"
#include "save_types.h"

namespace lexorin::ui {

enum class CorpusExportFormat { kTsv, kCsv, kCsvBom, kTbx, kGlossary, kCounts };

using CorpusExportType = SaveType<CorpusExportFormat>;

// In the order the save dialog lists them; the first is the default.
inline constexpr CorpusExportType kCorpusExportTypes[] = {
    {u"タブ区切りテキスト (UTF-8) (*.tsv)", u"*.tsv", u"tsv", CorpusExportFormat::kTsv},
    {u"CSV (UTF-8) (*.csv)", u"*.csv", u"csv", CorpusExportFormat::kCsv},
    {u"CSV (UTF-8, BOM 付き) (*.csv)", u"*.csv", u"csv", CorpusExportFormat::kCsvBom},
    {u"TBX (*.tbx)", u"*.tbx", u"tbx", CorpusExportFormat::kTbx},
    {u"用語集 (*.txt)", u"*.txt", u"txt", CorpusExportFormat::kGlossary},
    {u"カウントファイル (*.counts)", u"*.counts", u"counts", CorpusExportFormat::kCounts},
};

// The save dialog's name filters and each one's suffix.
QStringList CorpusExportNameFilters();
QStringList CorpusExportSuffixes();
CorpusExportFormat CorpusExportFormatAt(int nFilter);

// The bytes of the table (rows of corpus's terms) in the format; the count
// file holds every term of the corpus, as `count` writes it.
std::string CorpusExportBytes(const TermTable& table, const CCorpusStore& corpus, CorpusExportFormat nFormat);

}  // namespace lexorin::ui
