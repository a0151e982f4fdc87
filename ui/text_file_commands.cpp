// Opening text files: the Open command (Ctrl+O, the text pane's context
// menu) and the load a dropped file takes too.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QTextEdit>

#include <string>
#include <utility>

#include "main_dlg.h"
#include "io/messages.h"
#include "qt_text.h"
#include "text/text_decoding.h"
#include "text_pane.h"
#include "wait_cursor.h"

namespace lexorin::ui {

namespace {

QString EncodingText(TextEncoding nEncoding) { return QString::fromLatin1(EncodingName(nEncoding)); }

// The message for a file no encoding tried reads cleanly: the file, what was
// tried and where each found its first bad byte.
QString UndecodableMessage(const QString& strPath, TextEncoding nNamed, const TextReadReport& report) {
  const auto where = [](const DecodeAttempt& attempt) {
    return attempt.bNoConverter ? QStringLiteral("この環境には変換がありません")
                                : QStringLiteral("オフセット %1").arg(attempt.nBadOffset);
  };
  QString strText;
  if (nNamed != TextEncoding::kAuto && report.lstTried.size() == 1) {
    strText = QStringLiteral("%1 として読めないバイトがあります。\n\nファイル: %2\n最初の不正なバイト: %3")
                  .arg(EncodingText(nNamed), QDir::toNativeSeparators(strPath), where(report.lstTried.front()));
  } else {
    strText = QStringLiteral("文字コードを判別できませんでした。試したどの文字コードでも読めないバイトがあります。\n\n"
                             "ファイル: %1\n試した文字コードと最初の不正なバイト:")
                  .arg(QDir::toNativeSeparators(strPath));
    for (const DecodeAttempt& attempt : report.lstTried)
      strText += QStringLiteral("\n%1: %2").arg(EncodingText(attempt.nEncoding), where(attempt));
  }
  return strText;
}

// The message for a file that was not loaded.
QString LoadFailureMessage(const QString& strPath, TextEncoding nNamed, CTermEngine::LoadStatus nStatus,
                           const TextReadReport& report) {
  const std::string strName = QDir::toNativeSeparators(strPath).toStdString();
  switch (nStatus) {
    case CTermEngine::LOAD_UNDECODABLE: return UndecodableMessage(strPath, nNamed, report);
    case CTermEngine::LOAD_TOO_LARGE: return QString::fromStdString(TooLargeMessage(strName, report));
    case CTermEngine::LOAD_CHANGED: return QString::fromStdString(ChangedMessage(strName, report));
    default: return ToQString(LoadMessage(nStatus));
  }
}

}  // namespace

void CMainDlg::InstallOpenCommand() {
  m_strTitle = windowTitle();
  m_pOpenAction = new QAction(QStringLiteral("開く(&O)..."), this);
  m_pOpenAction->setObjectName(QStringLiteral("open"));
  m_pOpenAction->setShortcut(QKeySequence::Open);
  m_pOpenAction->setShortcutContext(Qt::WindowShortcut);
  connect(m_pOpenAction, &QAction::triggered, this, &CMainDlg::OnOpenFile);
  addAction(m_pOpenAction);
  if (auto* pPane = qobject_cast<TextPane*>(m_ctlText)) pPane->SetOpenAction(m_pOpenAction);
}

void CMainDlg::OnOpenFile() {
  const OpenChoice choice = Prompts().AskOpenFile(this);
  if (!choice.strPath.isEmpty()) LoadTextFile(choice.strPath, choice.nEncoding);
}

void CMainDlg::LoadTextFile(const QString& strPath, TextEncoding nEncoding) {
  const WaitCursor wait;
  TextReadOptions options;
  options.nEncoding = nEncoding;
  TextReadReport report;
  CTermEngine::LoadStatus nStatus;
  {
    const ViewChangeScope change(m_model);
    nStatus = m_engine.LoadFile(ToFsPath(strPath), options, &report);
  }
  if (nStatus == CTermEngine::LOAD_OK) {
    const QString strEncoding = EncodingText(report.nEncoding);
    ShowLoadedFile(strPath, report.bGuessed ? QStringLiteral("自動判別: ") + strEncoding : strEncoding);
  } else {
    ShowLoadedFile(QString(), QString());
    Prompts().ShowMessage(this, LoadFailureMessage(strPath, nEncoding, nStatus, report), ToQString(kCaptionLoadFailed),
                          MessageIcon::None);
  }
  RunAnalysis();  // after a refused file: an empty list
}

void CMainDlg::ShowLoadedFile(const QString& strPath, const QString& strEncoding) {
  m_strSourcePath = strPath;
  if (m_strTitle.isEmpty()) return;  // before the command is installed
  setWindowTitle(strPath.isEmpty() ? m_strTitle
                                   : QStringLiteral("%1 - %2 (%3)").arg(m_strTitle, QFileInfo(strPath).fileName(),
                                                                         strEncoding));
}

}  // namespace lexorin::ui
