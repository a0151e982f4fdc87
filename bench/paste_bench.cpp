// Pasting into the text pane, on the real dialog: how long until the pasted
// text shows, and the longest the event loop is held at a time from the
// paste until the pane has laid out the whole text, and beside it the
// longest pass of the idle event loop just before, the floor that other jobs
// on the machine set.
//   - 10 MB (5 M code units) into the empty pane;
//   - at the cursor, in the middle of 1 MB and of 10 MB of text already
//     there, 1 MB and 10 MB;
//   - over a selection in the middle of 10 MB of text.
// Run it on a display: tests/ui/run_with_display.sh build/bench/paste_bench
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>

#include "main_dlg.h"
#include "synthetic_text.h"

using lexorin::ui::CMainDlg;

namespace {

constexpr std::size_t kMegabyte = 1024 * 1024 / 2;  // code units of 1 MB of UTF-16

QString Text(std::size_t nUnits, unsigned seed) {
  const std::u16string s = lexorin::bench::MakeSyntheticJapanese(nUnits, seed);
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// Runs the event loop until nothing has kept it busy for 2 s (at most 30 s
// in all); the longest single pass in milliseconds.
double LongestPass() {
  QElapsedTimer idle, all;
  idle.start();
  all.start();
  double fLongest = 0;
  while (idle.elapsed() < 2'000 && all.elapsed() < 30'000) {
    QElapsedTimer pass;
    pass.start();
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double fPass = pass.nsecsElapsed() / 1e6;
    fLongest = std::max(fLongest, fPass);
    if (fPass >= 50) idle.restart();
  }
  return fLongest;
}

// Prepares the pane (its text, the caret or a selection), then pastes the
// clipboard as Ctrl+V does.
void Case(CMainDlg& dlg, const char* pszWhat, QString strBefore, const QString& strClip, qsizetype nSelect) {
  strBefore.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // as the pane keeps it, so positions match
  dlg.m_ctlText->setPlainText(strBefore);
  LongestPass();
  QTextCursor cursor = dlg.m_ctlText->textCursor();
  cursor.setPosition(strBefore.size() / 2);
  if (nSelect > 0) cursor.setPosition(strBefore.size() / 2 + nSelect, QTextCursor::KeepAnchor);
  dlg.m_ctlText->setTextCursor(cursor);
  QApplication::clipboard()->setText(strClip);
  // The longest pass with nothing to do: how long other jobs on the machine
  // keep this process from running, which the figures below include too.
  const double fIdle = LongestPass();

  // Shown: from Ctrl+V until the last of the pasted text is in and painted.
  QElapsedTimer t, pass;
  t.start();
  pass.start();
  dlg.m_ctlText->paste();
  double fLongest = pass.nsecsElapsed() / 1e6;
  while (dlg.m_ctlText->IsPasting()) {
    pass.start();
    QApplication::processEvents();
    fLongest = std::max(fLongest, pass.nsecsElapsed() / 1e6);
  }
  pass.start();
  QApplication::processEvents();  // painted
  fLongest = std::max(fLongest, pass.nsecsElapsed() / 1e6);
  const double fShown = t.nsecsElapsed() / 1e6;
  fLongest = std::max(fLongest, LongestPass());
  QString strExpected = strBefore;
  strExpected.replace(strBefore.size() / 2, nSelect, strClip);
  strExpected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const bool bRight = dlg.PaneText() == strExpected;
  std::printf("| %s | %.0f | %.0f | %.0f |%s\n", pszWhat, fShown, fLongest, fIdle, bRight ? "" : " WRONG TEXT");
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);  // each row as it is measured
  QApplication app(argc, argv);
  CMainDlg dlg;
  dlg.show();
  LongestPass();
  const QString str1 = Text(kMegabyte, 1), str10 = Text(10 * kMegabyte, 2), strClip1 = Text(kMegabyte, 3),
                strClip10 = Text(10 * kMegabyte, 4);
  std::printf("| paste | shown (ms) | event loop held at most (ms) | idle pass before (ms) |\n|---|---:|---:|---:|\n");
  Case(dlg, "10 MB into the empty pane", QString(), strClip10, 0);
  Case(dlg, "1 MB at the cursor into 1 MB", str1, strClip1, 0);
  Case(dlg, "1 MB at the cursor into 10 MB", str10, strClip1, 0);
  Case(dlg, "10 MB at the cursor into 10 MB", str10, strClip10, 0);
  Case(dlg, "1 MB over 1 MB selected in 10 MB", str10, strClip1, kMegabyte);
  return 0;
}
