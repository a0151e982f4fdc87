// The concordance, the dispersion plot and the document viewer for one term
// of a small corpus, wired as the corpus window wires them, photographed:
//
//   tests/ui/run_with_display.sh build/tests/ui/ui_corpus_views_demo OUTDIR
//   QT_SCALE_FACTOR=2 tests/ui/run_with_display.sh build/tests/ui/ui_corpus_views_demo OUTDIR
//
// writes OUTDIR/corpus-views-scale-S.png (the three pieces, after a click on
// a tick and a double-click on a line) and the plot's own exports,
// OUTDIR/dispersion-scale-S.png and .svg. For looking at, not a test.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QSplitter>
#include <QTableView>
#include <QTest>

#include <iostream>
#include <string>
#include <vector>

#include "concordance_view.h"
#include "dispersion_plot.h"
#include "document_viewer.h"
#include "qt_text.h"

using namespace lexorin;
using namespace lexorin::ui;

namespace {

const QStringList kNames = {
    QStringLiteral("用語抽出の手順.txt"),
    QStringLiteral("manual/chapter-02-機械翻訳システムの評価と専門用語.txt"),
    QStringLiteral("notes.txt"),
};
const std::vector<std::u16string> kTexts = {
    u"本稿では、辞書を使わない専門用語抽出の手順を紹介する。まず、入力テキストの各文字を漢字、カタカナ、"
    u"ひらがな、英数字などの字種に分類する。\r\n次に、同じ字種が続く区間を切り出して候補語とし、隣り合う"
    u"候補語を結合して複合語を作る。たとえば「形態素解析」や「機械翻訳システム」のような複合語は、一つの"
    u"専門用語として扱われる。\r\n候補語の末尾にある助詞や助動詞は削除し、先頭の接続詞も取り除く。",
    u"専門用語抽出の結果は、翻訳メモリや用語集の作成に役立つ。機械翻訳システムの評価でも、専門用語の訳語が"
    u"一貫しているかを確かめるために用いられる。\n形態素解析を使う方法と比べると、未知語や新語に強いという"
    u"利点がある。\n一方で、ひらがなだけの表現は候補語になりにくい。\n専門用語\tTAB の後ろ。𠮷野家の"
    u"専門用語。",
    u"メモ: 専門用語",
};

std::vector<std::vector<std::int32_t>> PositionsOf(const std::u16string& term) {
  std::vector<std::vector<std::int32_t>> out;
  for (const std::u16string& text : kTexts) {
    auto& list = out.emplace_back();
    for (std::size_t p = text.find(term); p != std::u16string::npos; p = text.find(term, p + 1))
      list.push_back(static_cast<std::int32_t>(p));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::cerr << "usage: ui_corpus_views_demo OUTDIR\n";
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  const QString strScale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
  const std::u16string term = u"専門用語";
  const auto positions = PositionsOf(term);

  QSplitter window(Qt::Vertical);
  window.setWindowTitle(QStringLiteral("corpus views"));
  auto* pConcordance = new ConcordanceView(&window);
  auto* pPlot = new DispersionPlot(&window);
  auto* pViewer = new DocumentViewer(&window);
  window.addWidget(pConcordance);
  window.addWidget(pPlot);
  window.addWidget(pViewer);
  // As the window wires them: a tick selects its line, a line opens the text.
  QObject::connect(pPlot, &DispersionPlot::tickClicked, pConcordance, &ConcordanceView::SelectOccurrence);
  QObject::connect(pConcordance, &ConcordanceView::currentOccurrenceChanged, pPlot, &DispersionPlot::SelectOccurrence);
  QObject::connect(pConcordance, &ConcordanceView::openAt, pViewer, [&](std::size_t d, std::size_t p) {
    pViewer->ShowText(kNames[static_cast<qsizetype>(d)], ToQString(kTexts[d]), p, term.size());
  });

  std::vector<std::u16string_view> documents(kTexts.begin(), kTexts.end());
  pConcordance->ShowLines(BuildConcordance(documents, positions, term.size(), 30), kNames);
  pConcordance->SetOrder(ConcordanceOrder::kRight1);
  std::vector<std::int64_t> lengths;
  for (const auto& text : kTexts) lengths.push_back(static_cast<std::int64_t>(text.size()));
  pPlot->ShowTerm(kNames, lengths, positions);

  window.resize(1000, 620);
  window.setSizes({260, pPlot->sizeHint().height(), 220});
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  // A click on the second tick of the second file, then a double-click on the line it selected.
  const QPointF tick = pPlot->TickLines(1).at(1).center();
  QTest::mouseClick(pPlot, Qt::LeftButton, {}, tick.toPoint());
  QTableView* pTable = pConcordance->Table();
  const QRect cell = pTable->visualRect(pTable->currentIndex());
  QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::qWait(200);

  QString strError;
  bool bOk = window.grab().save(out.filePath(QStringLiteral("corpus-views-scale-%1.png").arg(strScale)));
  bOk = pPlot->SavePng(out.filePath(QStringLiteral("dispersion-scale-%1.png").arg(strScale)), &strError) && bOk;
  bOk = pPlot->SaveSvg(out.filePath(QStringLiteral("dispersion-scale-%1.svg").arg(strScale)), &strError) && bOk;
  if (!strError.isEmpty()) std::cerr << strError.toStdString() << '\n';
  return bOk ? 0 : 1;
}
