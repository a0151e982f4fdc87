// The application object: the Qt application and the one modal main dialog.
#pragma once

#include <QApplication>

namespace lexorin::ui {

class CMainApp {
 public:
  CMainApp(int& argc, char** argv);

  // Runs the whole program: the main dialog, modally, until it is closed,
  // or with --corpus the corpus window (corpus_args.h). Returns false, as
  // there is nothing left to run afterwards.
  bool InitInstance();
  // The program's exit status: 2 for a usage mistake.
  int ExitCode() const { return m_nExitCode; }

 private:
  QApplication m_app;  // its name, the executable's, is the caption of its message boxes
  int m_nExitCode = 0;
};

// What the application sets up before its window: the desktop entry that
// docks and task bars match the window to, Qt's own texts in Japanese and
// the dialog's face for Qt's own dialogs and menus.
void PrepareApplication(QApplication* pApp);

}  // namespace lexorin::ui
