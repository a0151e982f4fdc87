/*
 * Starts the program in one of two windows, chosen by the command line. Arguments are parsed
 * before the rest is set up, so a usage mistake ends with status 2 and no window. Either window
 * then runs its own event loop until it ends.
 */
#include "main_app.h"

#include <cstdio>

#include "corpus_args.h"
#include "corpus_window.h"
#include "dialog_fonts.h"
#include "japanese_ui.h"
#include "main_dlg.h"

namespace lexorin::ui {

void PrepareApplication(QApplication* pApp) {
  QGuiApplication::setDesktopFileName(QStringLiteral("io.lexorin.Lexorin"));
  UseJapaneseForQt(pApp);
  // The kanji of Qt's own dialogs and menus then take Japanese forms too.
  QApplication::setFont(DialogFont());
}

CMainApp::CMainApp(int& argc, char** argv) : m_app(argc, argv) {}

bool CMainApp::InitInstance() {
  QString strError;
  const std::optional<CorpusStart> corpus = ParseCorpusArguments(QApplication::arguments().mid(1), &strError);
  if (!strError.isEmpty()) {
    std::fprintf(stderr, "lexorin: %s\nusage: lexorin [--corpus [--reference PATH]... [--known FILE] [PATH...]]\n",
                 qPrintable(strError));
    m_nExitCode = 2;
    return false;
  }
  PrepareApplication(&m_app);
  if (corpus) {
    // Overrides the name PrepareApplication has just set, so it has to follow that call.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.lexorin.Lexorin.Corpus"));
    CorpusWindow window;
    window.show();
    window.Begin(*corpus);
    m_nExitCode = QApplication::exec();
    return false;
  }
  {
    CMainDlg dlg;
    dlg.exec();  // the result is of no interest
  }
  return false;
}

}  // namespace lexorin::ui
