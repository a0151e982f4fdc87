// Prints where controls of the main dialog stand, for scripts that drive the
// real program with the mouse: "id x y" per identifier given, the control's
// centre relative to the window's client area, with the window as it first
// shows. Run on the same display as the program, so fonts and sizes agree.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include <cstdio>

#include "main_dlg.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  lexorin::ui::CMainDlg dlg;
  dlg.show();
  if (!QTest::qWaitForWindowExposed(&dlg)) return 1;
  for (int i = 1; i < argc; ++i) {
    const QWidget* p = dlg.findChild<QWidget*>(QString::fromLocal8Bit(argv[i]));
    if (!p) return 2;
    const QPoint centre = p->mapTo(&dlg, p->rect().center());
    std::printf("%s %d %d\n", argv[i], centre.x(), centre.y());
  }
  return 0;
}
