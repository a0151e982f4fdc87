#include "main_app.h"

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
  PrepareApplication(&m_app);
  {
    CMainDlg dlg;
    dlg.exec();  // the result is of no interest
  }
  return false;
}

}  // namespace lexorin::ui
