// Timings of the desktop program's main paths, on the real dialog:
//   - pasting 10 MB of UTF-16 text (5 M code units) into the empty text
//     pane until it shows, and how long the event loop is held at most
//     while the pane lays out the rest of the text behind the scenes; then
//     the same over the whole text selected;
//   - analyse-to-list for 5 MB of UTF-16 text (press "解析" until the list
//     has painted its rows);
//   - selecting a term with at least 100 occurrences until the text pane
//     shows its 100 context lines, painted;
//   - one keystroke in the filter edit on a result of 200,000 terms until
//     the list shows its new row count, painted.
// Run it on a display, e.g. tests/ui/run_with_display.sh build/bench/gui_bench
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "main_dlg.h"
#include "synthetic_text.h"

using lexorin::ui::CMainDlg;

namespace {

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Everything the event loop still has to do (layout, painting).
void Settle() {
  QApplication::processEvents();
  QApplication::processEvents();
}

QString ToQ(const std::u16string& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

// 200,000 distinct three-kanji terms, each standing alone between commas.
std::u16string DistinctTerms(int nTerms) {
  std::u16string text;
  for (int i = 0; i < nTerms; ++i) {
    text += static_cast<char16_t>(0x4E00 + i % 100);
    text += static_cast<char16_t>(0x4F00 + (i / 100) % 100);
    text += static_cast<char16_t>(0x5000 + i / 10000);
    text += u'、';
  }
  return text;
}

// Pastes the clipboard's text into the pane as Ctrl+V does; returns the
// milliseconds until it shows.
double PasteUntilShown(CMainDlg& dlg) {
  QElapsedTimer t;
  t.start();
  dlg.m_ctlText->paste();
  Settle();
  return t.nsecsElapsed() / 1e6;
}

// Runs the event loop for a few seconds, as the pane lays out the rest of
// the text behind the scenes, and returns the longest single pass, in
// milliseconds; in *pBusy, when the last pass of 10 ms or more ended.
double LongestPassWhileLayingOut(double* pBusy) {
  QElapsedTimer all;
  all.start();
  double fLongest = 0;
  *pBusy = 0;
  while (all.elapsed() < 8'000) {
    QElapsedTimer pass;
    pass.start();
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    const double fPass = pass.nsecsElapsed() / 1e6;
    fLongest = std::max(fLongest, fPass);
    if (fPass >= 10) *pBusy = all.nsecsElapsed() / 1e6;
  }
  return fLongest;
}

void BenchPaste(CMainDlg& dlg) {
  const std::u16string text = lexorin::bench::MakeSyntheticJapanese(5 * 1024 * 1024);
  QApplication::clipboard()->setText(ToQ(text));
  dlg.m_ctlText->clear();
  dlg.m_ctlText->setFocus();
  Settle();
  double fBusy = 0;
  const double fShown = PasteUntilShown(dlg);
  const double fLongest = LongestPassWhileLayingOut(&fBusy);
  std::printf("paste 10 MB (%zu code units) into the empty pane -> shown: %.0f ms\n", text.size(), fShown);
  std::printf("  then laid out behind the scenes until %.0f ms later, the event loop held at most %.0f ms at a time\n",
              fBusy, fLongest);
  dlg.m_ctlText->selectAll();
  const double fAgain = PasteUntilShown(dlg);
  LongestPassWhileLayingOut(&fBusy);
  std::printf("paste 10 MB over all of the pane's 10 MB -> shown: %.0f ms\n", fAgain);
}

void BenchAnalyzeAndSelect(CMainDlg& dlg) {
  const std::u16string text = lexorin::bench::MakeSyntheticJapanese(5 * 1024 * 1024 / 2);
  QElapsedTimer t;
  t.start();
  dlg.m_ctlText->setPlainText(ToQ(text));
  Settle();
  std::printf("paste 5 MB into the text pane: %.0f ms\n", t.nsecsElapsed() / 1e6);

  t.restart();
  dlg.OnAnalyze();
  Settle();
  std::printf("analyse-to-list, 5 MB (%zu code units, %zu terms, %d rows): %.0f ms\n", text.size(),
              dlg.m_engine.m_lstTerms.size(), dlg.Model().rowCount(), t.nsecsElapsed() / 1e6);

  std::vector<int> lstRows;
  for (int r = 0; r < dlg.Model().rowCount(); ++r)
    if (dlg.m_engine.m_arrDisplayed[static_cast<size_t>(r)]->GetFreq() >= 100) lstRows.push_back(r);
  if (lstRows.empty()) return;
  std::vector<double> lstTimes;
  for (int i = 0; i < 20; ++i) {
    const int r = lstRows[static_cast<size_t>(i) % lstRows.size()];
    t.restart();
    dlg.m_ctlResultList->selectionModel()->select(dlg.Model().index(r, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Settle();
    lstTimes.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("select a term with >= 100 occurrences -> 100 context lines shown: median %.1f ms, max %.1f ms\n",
              Median(lstTimes), *std::max_element(lstTimes.begin(), lstTimes.end()));
}

void BenchFilterKeystroke(CMainDlg& dlg) {
  dlg.m_ctlText->setPlainText(ToQ(DistinctTerms(200'000)));
  dlg.OnAnalyze();
  Settle();
  std::printf("filter keystroke on %zu terms (%d rows shown):\n", dlg.m_engine.m_lstTerms.size(),
              dlg.Model().rowCount());
  // Typing a character that narrows the list, then deleting it again.
  const QString kTyped[] = {QStringLiteral("一"), QString()};
  std::vector<double> lstNarrow, lstWiden;
  int nNarrowRows = 0;
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 2; ++k) {
      QElapsedTimer t;
      t.start();
      dlg.m_ctlFilterText->setText(kTyped[k]);
      Settle();
      (k == 0 ? lstNarrow : lstWiden).push_back(t.nsecsElapsed() / 1e6);
      if (k == 0) nNarrowRows = dlg.Model().rowCount();
    }
  }
  std::printf("  typing 一 (-> %d rows): median %.1f ms\n", nNarrowRows, Median(lstNarrow));
  std::printf("  deleting it (-> all rows): median %.1f ms\n", Median(lstWiden));
  // The engine's share of the latter: rebuilding both views.
  std::vector<double> lstEngine;
  for (int i = 0; i < 10; ++i) {
    QElapsedTimer t;
    t.start();
    dlg.m_engine.ApplyFilter(dlg.m_view);
    dlg.m_engine.ApplyExclusions(dlg.m_view);
    lstEngine.push_back(t.nsecsElapsed() / 1e6);
  }
  std::printf("  of which the engine's ApplyFilter + ApplyExclusions: median %.1f ms\n", Median(lstEngine));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  CMainDlg dlg;
  dlg.show();
  Settle();
  BenchPaste(dlg);
  BenchAnalyzeAndSelect(dlg);
  BenchFilterKeystroke(dlg);
  return 0;
}
