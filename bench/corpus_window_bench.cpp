// The corpus window on a folder, as a user sees it: from the start of the
// analysis (the folder handed to the window) until the term list has painted
// its rows. One run per process, so that GNU time's peak resident set is the
// window's (bench/corpus_window.sh compares both with lexorin-cli analyze on
// the same folder). Prints the seconds and the number of listed terms.
//   corpus_window_bench FOLDER
// Run it on a display, e.g. tests/ui/run_with_display.sh build/bench/corpus_window_bench DIR
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTableView>

#include <cstdio>

#include "corpus_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: corpus_window_bench FOLDER\n");
    return 2;
  }
  lexorin::ui::CorpusWindow window(false);  // the defaults, not a user's settings
  window.resize(1100, 720);
  window.show();
  QApplication::processEvents();
  QSignalSpy spy(&window, &lexorin::ui::CorpusWindow::analyzed);
  QElapsedTimer timer;
  timer.start();
  window.AddPaths({QString::fromLocal8Bit(argv[1])});
  if (spy.isEmpty() && !spy.wait(600000)) {
    std::fprintf(stderr, "corpus_window_bench: no result\n");
    return 1;
  }
  window.m_ctlTerms->viewport()->repaint();  // the rows painted
  QApplication::processEvents();
  std::printf("%.3f s, %d terms\n", timer.elapsed() / 1000.0, window.Terms().rowCount());
  return 0;
}
