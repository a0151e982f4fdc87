// The four commands: analyse the text pane, analyse a dropped file, export
// the result, copy the selected rows.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "io/export_file.h"
#include "export_formats.h"
#include "failure_messages.h"
#include "main_dlg.h"
#include "qt_text.h"
#include "text_pane.h"
#include "wait_cursor.h"

namespace lexorin::ui {

QString CMainDlg::PaneText() const {
  m_ctlText->FinishPaste();  // all of a paste still going in
  // The raw text keeps no-break spaces as they are; only paragraph
  // separators become LF.
  QString strText = m_ctlText->document()->toRawText();
  strText.replace(QChar::ParagraphSeparator, u'\n');
  return strText;
}

QString CMainDlg::SuggestedExportPath() const {
  if (m_strSourcePath.isEmpty()) return {};
  const QFileInfo source(m_strSourcePath);
  return source.dir().filePath(source.completeBaseName() + QStringLiteral(".csv"));
}

void CMainDlg::OnAnalyze() {
  const WaitCursor wait;
  ShowLoadedFile(QString(), QString());  // the result is the pane's text from now on
  std::u16string strText = ToU16(PaneText());
  {
    const ViewChangeScope change(m_model);
    m_engine.SetText(std::move(strText));
  }
  RunAnalysis();
}

void CMainDlg::RunAnalysis() {
  const int bKeyPhrase = m_ctlPriorityMode->currentData().toInt();
  {
    const ViewChangeScope change(m_model);
    m_engine.Analyze(bKeyPhrase);
  }
  RefreshList(true);
}

void CMainDlg::OnDropFiles(const QStringList& lstPaths) {
  if (lstPaths.isEmpty()) return;
  LoadTextFile(lstPaths.first(), TextEncoding::kAuto);  // further files are ignored
}

void CMainDlg::OnExportCsv() {
  // No item selected exports every entry, as an index other than the first does.
  const bool bAllEntries = m_ctlOutputOption->currentIndex() < 0 || m_ctlOutputOption->currentData().toBool();
  const std::u16string strText = m_engine.BuildExportText(bAllEntries);
  SaveRequest request;
  request.strDefaultSuffix = QStringLiteral("csv");
  request.strInitialName = QStringLiteral("*.csv");
  request.strSuggestedPath = SuggestedExportPath();
  request.lstNameFilters = NameFiltersFromPairs(ExportFilterPairs());
  request.lstSuffixes = ExportSuffixes();
  const SaveChoice choice = Prompts().AskSavePath(this, request);
  if (choice.strPath.isEmpty()) return;
  const WaitCursor wait;
  const ExportFormat nFormat = ExportFormatAt(choice.nFilter);
  if (nFormat == ExportFormat::kTsv)
    WriteExportFile(choice.strPath, strText);
  else
    WriteGlossaryFile(choice.strPath, BuildGlossaryExport(m_engine, m_view, bAllEntries, nFormat));
}

std::vector<platform::FileIdentity> CMainDlg::SourceIdentity() const {
  if (m_strSourcePath.isEmpty()) return {};
  const std::optional<platform::FileIdentity> source = platform::FileIdentity::Of(ToFsPath(m_strSourcePath));
  if (!source) return {};
  return {*source};
}

void CMainDlg::WriteExportFile(const QString& strPath, const std::u16string& strText) {
  // Never onto the file the text was loaded from.
  ReportExportResult(strPath, lexorin::WriteExportFile(ToFsPath(strPath), strText, ExportEncoding::kUtf16Le,
                                                        SourceIdentity()));
}

void CMainDlg::WriteGlossaryFile(const QString& strPath, const std::string& bytes) {
  ReportExportResult(strPath, WriteBytesFile(ToFsPath(strPath), bytes, SourceIdentity()));
}

void CMainDlg::ReportExportResult(const QString& strPath, const WriteResult& result) {
  if (result) return;
  Prompts().ShowMessage(this, WriteFailureMessage(strPath, result), QApplication::applicationName(),
                        MessageIcon::Warning);
}

std::u16string CMainDlg::BuildCopyText() const {
  std::vector<int> lstRows;
  for (const QItemSelectionRange& range : m_ctlResultList->selectionModel()->selection())
    for (int r = range.top(); r <= range.bottom(); ++r) lstRows.push_back(r);
  std::sort(lstRows.begin(), lstRows.end());
  lstRows.erase(std::unique(lstRows.begin(), lstRows.end()), lstRows.end());
  std::u16string strText;
  for (int nRow : lstRows) {
    int nLength = 0;
    strText += m_engine.GetContextText(nRow, &nLength, nullptr);
  }
  return strText;
}

void CMainDlg::OnCopyResults() {
  if (QApplication::focusWidget() != m_ctlResultList) return;
  QApplication::clipboard()->setText(ToQString(BuildCopyText()));
}

void CMainDlg::CopyAllRows() {
  // The rows the list shows, in its order: what "オプションを有効にする"
  // exports.
  QApplication::clipboard()->setText(ToQString(m_engine.BuildExportText(false)));
}

}  // namespace lexorin::ui
