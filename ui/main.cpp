#include "main_app.h"
#include "platform/file_writing.h"

int main(int argc, char** argv) {
  // An export stopped by a signal leaves no half-written file behind.
  lexorin::platform::RemoveUnfinishedOutputsOnSignals();
  lexorin::ui::CMainApp theApp(argc, argv);
  theApp.InitInstance();
  return theApp.ExitCode();
}
