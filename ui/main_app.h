// The application object: the Qt application and the one modal main dialog.
#pragma once

#include <QApplication>

namespace lexorin::ui {

class CMainApp {
 public:
  CMainApp(int& argc, char** argv);

  // Runs the whole program: the main dialog, modally, until it is closed.
  // Returns false, as there is nothing left to run afterwards.
  bool InitInstance();

 private:
  QApplication m_app;  // its name, the executable's, is the caption of its message boxes
};

// What the application sets up before its window: the desktop entry that
// docks and task bars match the window to, Qt's own texts in Japanese and
// the dialog's face for Qt's own dialogs and menus.
void PrepareApplication(QApplication* pApp);

}  // namespace lexorin::ui
