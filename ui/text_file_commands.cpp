// Opening text files: the Open command (Ctrl+O, the text pane's context
// menu) and the load a dropped file takes too.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>

#include <string>
#include <utility>

#include "corpus_launch.h"
#include "failure_messages.h"
#include "main_dlg.h"
#include "io/messages.h"
#include "qt_text.h"
#include "text/text_decoding.h"
#include "text_pane.h"
#include "wait_cursor.h"

namespace lexorin::ui {

namespace {

QString EncodingText(TextEncoding nEncoding) { return QString::fromLatin1(EncodingName(nEncoding)); }

}  // namespace

void CMainDlg::InstallOpenCommand() {
  m_strTitle = windowTitle();
  m_pOpenAction = new QAction(QStringLiteral("開く(&O)..."), this);
  m_pOpenAction->setObjectName(QStringLiteral("open"));
  m_pOpenAction->setShortcut(QKeySequence::Open);
  m_pOpenAction->setShortcutContext(Qt::WindowShortcut);
  connect(m_pOpenAction, &QAction::triggered, this, &CMainDlg::ChooseAndOpenTextFile);
  addAction(m_pOpenAction);
  // The corpus window runs as a program of its own: this dialog stays modal
  // and as it is, and either can be closed first.
  m_pCorpusAction = new QAction(QStringLiteral("コーパス(&C)..."), this);
  m_pCorpusAction->setObjectName(QStringLiteral("corpus"));
  connect(m_pCorpusAction, &QAction::triggered, this, [] { OpenCorpusWindow(); });
  m_ctlText->SetOpenAction(m_pOpenAction);
  m_ctlText->SetCorpusAction(m_pCorpusAction);
}

void CMainDlg::ChooseAndOpenTextFile() {
  const OpenChoice choice = Prompts().AskOpenFile(this);
  if (!choice.strPath.isEmpty()) LoadTextFile(choice.strPath, choice.nEncoding);
}

void CMainDlg::LoadTextFile(const QString& strPath, TextEncoding nEncoding) {
  const WaitCursor wait;
  TextReadOptions options;
  options.nEncoding = nEncoding;
  TextReadReport report;
  // Read before the engine lets go of its text: a file that is refused
  // leaves the list, the pane and the title as they were.
  std::u16string strText = ReadTextFile(ToFsPath(strPath), options, &report);
  if (report.nStatus != TextReadReport::kOk) {
    Prompts().ShowMessage(this, ReadFailureMessage(strPath, nEncoding, report), ToQString(kCaptionLoadFailed),
                          MessageIcon::None);
    return;
  }
  {
    const ViewChangeScope change(m_model);
    m_engine.SetText(std::move(strText));
  }
  const QString strEncoding = EncodingText(report.nEncoding);
  ShowLoadedFile(strPath, report.bGuessed ? QStringLiteral("自動判別: ") + strEncoding : strEncoding);
  RunAnalysis();
}

void CMainDlg::ShowLoadedFile(const QString& strPath, const QString& strEncoding) {
  m_strSourcePath = strPath;
  if (m_strTitle.isEmpty()) return;  // before the command is installed
  setWindowTitle(strPath.isEmpty() ? m_strTitle
                                   : QStringLiteral("%1 - %2 (%3)").arg(m_strTitle, QFileInfo(strPath).fileName(),
                                                                         strEncoding));
}

}  // namespace lexorin::ui
