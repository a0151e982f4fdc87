// The corpus window's term list with about a million terms: a folder of
// synthetic text (bench/term_corpus.h: 1,000,000 distinct terms) analysed by
// the window, then a filter typed, a sort chosen by a header click and the
// list scrolled from top to bottom. For each step: the time until the list
// shows its result, and the longest the event loop was held meanwhile (a
// timer that fires every millisecond measures the gaps). Needs a display:
//   tests/ui/run_with_display.sh build/bench/corpus_list_bench [TERMS]
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "corpus_filter_bar.h"
#include "corpus_window.h"
#include "term_corpus.h"
#include "text/utf8_text.h"

namespace {

// The longest gap between two firings of a 1 ms timer while waiting.
class HoldMeter {
 public:
  HoldMeter() {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      m_nLongest = std::max(m_nLongest, m_clock.restart());
    });
  }
  void Start() {
    m_nLongest = 0;
    m_clock.start();
    m_timer.start();
  }
  qint64 Stop() {
    m_timer.stop();
    return std::max(m_nLongest, m_clock.elapsed());
  }

 private:
  QTimer m_timer;
  QElapsedTimer m_clock;
  qint64 m_nLongest = 0;
};

// Runs a step and waits until done() is true; prints the times.
void Step(const char* pName, HoldMeter& meter, const std::function<void()>& step, const std::function<bool()>& done) {
  QElapsedTimer clock;
  meter.Start();
  clock.start();
  step();
  while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
  QApplication::processEvents();
  const qint64 nShown = clock.elapsed();
  std::printf("%-36s shown %6lld ms, longest hold %5lld ms\n", pName, static_cast<long long>(nShown),
              static_cast<long long>(meter.Stop()));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const std::size_t nTerms = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  QTemporaryDir dir;
  {
    lexorin::CTermEngine engine;
    lexorin::bench::MakeTermStore(engine, nTerms);
    // Files of about a million code units each, cut after a line break.
    const std::u16string& text = engine.m_strSource;
    std::size_t nStart = 0;
    for (int nFile = 0; nStart < text.size(); ++nFile) {
      std::size_t nEnd = std::min(text.size(), nStart + 1000000);
      while (nEnd < text.size() && text[nEnd - 1] != u'\n') ++nEnd;
      std::ofstream(QDir(dir.path()).filePath(QStringLiteral("part%1.txt").arg(nFile, 3, 10, QChar(u'0'))).toStdString(),
                    std::ios::binary)
          << lexorin::ToUtf8(std::u16string_view(text).substr(nStart, nEnd - nStart));
      nStart = nEnd;
    }
  }
  lexorin::ui::CorpusWindow window(false);
  window.resize(1100, 720);
  window.show();
  QApplication::processEvents();
  HoldMeter meter;
  QSignalSpy analyzed(&window, &lexorin::ui::CorpusWindow::analyzed);
  Step("folder analysed, list shown", meter, [&] { window.AddPaths({dir.path()}); }, [&] { return !analyzed.isEmpty(); });
  std::printf("%d terms listed\n", window.Terms().rowCount());

  QSignalSpy listed(&window.Terms(), &QAbstractItemModel::modelReset);
  const auto filter = [&](const char* pName, const QString& strText) {
    listed.clear();
    Step(pName, meter, [&] { window.m_ctlFilter->m_ctlFilterText->setText(strText); }, [&] { return !listed.isEmpty(); });
    std::printf("%d terms listed\n", window.Terms().rowCount());
  };
  filter("filter typed (\"ア\")", QStringLiteral("ア"));
  filter("filter cleared", QString());
  const auto sort = [&](const char* pName, lexorin::TableColumn nColumn) {
    listed.clear();
    const int nSection = window.Terms().SectionOf(nColumn);
    Step(pName, meter, [&] { window.m_ctlTerms->horizontalHeader()->sectionClicked(nSection); },
         [&] { return !listed.isEmpty(); });
  };
  sort("sorted by frequency", lexorin::TableColumn::kFreq);
  sort("sorted by documents", lexorin::TableColumn::kDocs);
  sort("sorted by term", lexorin::TableColumn::kTerm);

  QScrollBar* pBar = window.m_ctlTerms->verticalScrollBar();
  Step("scrolled top to bottom, 200 steps", meter,
       [&] {
         for (int i = 0; i <= 200; ++i) {
           pBar->setValue(static_cast<int>(static_cast<qint64>(pBar->maximum()) * i / 200));
           window.m_ctlTerms->viewport()->repaint();
           QApplication::processEvents();
         }
       },
       [] { return true; });
  return 0;
}
