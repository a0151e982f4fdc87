#include "main_app.h"

#include "main_dlg.h"

namespace lexorin::ui {

CMainApp::CMainApp(int& argc, char** argv) : m_app(argc, argv) {}

bool CMainApp::InitInstance() {
  {
    CMainDlg dlg;
    dlg.exec();  // the result is of no interest
  }
  return false;
}

}  // namespace lexorin::ui
