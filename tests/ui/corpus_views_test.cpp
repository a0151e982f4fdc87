// The corpus window's pieces for one term: the concordance, the document
// viewer and the dispersion plot.
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QDir>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <string>
#include <vector>

#include "concordance_view.h"
#include "dispersion_plot.h"
#include "document_viewer.h"
#include "qt_text.h"

using namespace lexorin;
using namespace lexorin::ui;

Q_DECLARE_METATYPE(std::size_t)

namespace {

// Three files holding テスト: the right neighbours are 、(U+3001), A, 環,
// 。(U+3002) and the end of a text.
const QStringList kNames = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")};
const std::vector<std::u16string> kTexts = {
    u"これはテスト環境です。\r\n次のテスト、",
    u"テストA",
    u"最後のテスト。そしてテスト",
};

// The positions of term in each text, ascending.
std::vector<std::vector<std::int32_t>> PositionsOf(const std::u16string& term) {
  std::vector<std::vector<std::int32_t>> out;
  for (const std::u16string& text : kTexts) {
    auto& list = out.emplace_back();
    for (std::size_t p = text.find(term); p != std::u16string::npos; p = text.find(term, p + 1))
      list.push_back(static_cast<std::int32_t>(p));
  }
  return out;
}

std::vector<ConcordanceLine> FixtureLines() {
  std::vector<std::u16string_view> documents(kTexts.begin(), kTexts.end());
  return BuildConcordance(documents, PositionsOf(u"テスト"), 3, 30);
}

QString Cell(const QTableView& table, int nRow, int nColumn, int nRole = Qt::DisplayRole) {
  return table.model()->data(table.model()->index(nRow, nColumn), nRole).toString();
}

}  // namespace

class CorpusViewsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qRegisterMetaType<std::size_t>("std::size_t"); }
  void concordanceSortsByItsOrderChoice_data();
  void concordanceSortsByItsOrderChoice();
  void concordanceAlignsTermsInOneColumn();
  void concordanceDoubleClickOpensTheOccurrence();
  void viewerSelectsTheTermPastLineEnds();
  void plotTicksFollowThePositions();
  void plotClickOnATickNamesItsOccurrence();
  void plotOfManyFilesScrolls();
  void plotSvgHasOneTickPerOccurrence();
  void plotSavesFailWithAReason_data();
  void plotSavesFailWithAReason();
};

void CorpusViewsTest::concordanceSortsByItsOrderChoice_data() {
  QTest::addColumn<QString>("choice");
  QTest::addColumn<QStringList>("rights");  // the right contexts' first characters, top down
  QTest::addColumn<QStringList>("files");
  // Rows: a.txt@3 環, a.txt@15 、, b.txt@0 A, c.txt@3 。, c.txt@10 (end).
  QTest::newRow("file order") << QStringLiteral("ファイル順") << QStringList{"環", "、", "A", "。", ""}
                              << QStringList{"a.txt", "a.txt", "b.txt", "c.txt", "c.txt"};
  QTest::newRow("right 1") << QStringLiteral("右1") << QStringList{"", "A", "、", "。", "環"}
                           << QStringList{"c.txt", "b.txt", "a.txt", "c.txt", "a.txt"};
  // The left neighbours: は, の (2nd 次), (start), の (2nd 後), て.
  QTest::newRow("left 1") << QStringLiteral("左1") << QStringList{"A", "", "。", "、", "環"}
                          << QStringList{"b.txt", "c.txt", "c.txt", "a.txt", "a.txt"};
}

void CorpusViewsTest::concordanceSortsByItsOrderChoice() {
  QFETCH(QString, choice);
  QFETCH(QStringList, rights);
  QFETCH(QStringList, files);
  ConcordanceView view;
  view.ShowLines(FixtureLines(), kNames);
  auto* pCombo = view.findChild<QComboBox*>();
  QVERIFY(pCombo);
  // Chosen as the user chooses: through the list, from a different order.
  pCombo->setCurrentIndex(pCombo->count() - 1);
  pCombo->setCurrentIndex(pCombo->findText(choice));
  QTableView& table = *view.Table();
  QCOMPARE(table.model()->rowCount(), rights.size());
  QStringList gotRights, gotFiles;
  for (int r = 0; r < table.model()->rowCount(); ++r) {
    gotRights << Cell(table, r, 3).left(1);
    gotFiles << Cell(table, r, 0);
    QCOMPARE(Cell(table, r, 2), QStringLiteral("テスト"));
  }
  QCOMPARE(gotRights, rights);
  QCOMPARE(gotFiles, files);
  // Lines shown later come in the order chosen.
  view.ShowLines(FixtureLines(), kNames);
  QCOMPARE(Cell(table, 0, 0), files.first());
}

void CorpusViewsTest::concordanceAlignsTermsInOneColumn() {
  ConcordanceView view;
  view.resize(900, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.ShowLines(FixtureLines(), kNames);
  QTableView& table = *view.Table();
  const QFontMetrics fm(table.font());
  const int nLeftWidth = table.horizontalHeader()->sectionSize(1);
  const int nTermWidth = table.horizontalHeader()->sectionSize(2);
  for (int r = 0; r < table.model()->rowCount(); ++r) {
    // The left context ends where the term begins, whole (not cut short).
    QVERIFY(Cell(table, r, 1, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    QVERIFY2(fm.horizontalAdvance(Cell(table, r, 1)) < nLeftWidth, qPrintable(Cell(table, r, 1)));
    QVERIFY(fm.horizontalAdvance(Cell(table, r, 2)) < nTermWidth);
    QCOMPARE(table.model()->data(table.model()->index(r, 2), Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  }
  // Line ends read as spaces: no cell holds a line break.
  QCOMPARE(Cell(table, 0, 3), QStringLiteral("環境です。  次のテスト、"));
}

void CorpusViewsTest::concordanceDoubleClickOpensTheOccurrence() {
  ConcordanceView view;
  view.resize(900, 300);
  view.show();
  QVERIFY(QTest::qWaitForWindowExposed(&view));
  view.ShowLines(FixtureLines(), kNames);
  view.SetOrder(ConcordanceOrder::kRight1);
  QSignalSpy spy(&view, &ConcordanceView::openAt);
  QTableView& table = *view.Table();
  const QRect cell = table.visualRect(table.model()->index(1, 2));  // b.txt@0 in this order
  // A double click as the system delivers it: the second press comes before
  // the double click (QTest's double click leaves it out).
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).value<std::size_t>(), std::size_t{1});
  QCOMPARE(spy.at(0).at(1).value<std::size_t>(), std::size_t{0});

  // Selecting an occurrence picks its line and says so, and a new order keeps it.
  QSignalSpy current(&view, &ConcordanceView::currentOccurrenceChanged);
  view.SelectOccurrence(2, 10);
  QCOMPARE(table.currentIndex().row(), 0);
  QCOMPARE(current.count(), 1);
  QCOMPARE(current.at(0).at(0).value<std::size_t>(), std::size_t{2});
  QCOMPARE(current.at(0).at(1).value<std::size_t>(), std::size_t{10});
  view.SetOrder(ConcordanceOrder::kFilePosition);
  QCOMPARE(table.currentIndex().row(), 4);
  QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
}

void CorpusViewsTest::viewerSelectsTheTermPastLineEnds() {
  DocumentViewer viewer;
  viewer.resize(400, 200);
  viewer.show();
  const QString text = ToQString(kTexts[0]) + QStringLiteral("\r\n") + QStringLiteral("行\n").repeated(200) +
                       QStringLiteral("末尾のテスト");
  // Positions as the engine counts them, CR LF as two.
  const std::size_t nLast = static_cast<std::size_t>(text.lastIndexOf(QStringLiteral("テスト")));
  viewer.ShowText(QStringLiteral("a.txt"), text, 15, 3);
  QCOMPARE(viewer.textCursor().selectedText(), QStringLiteral("テスト"));
  QCOMPARE(viewer.textCursor().selectionStart(), 14);  // one CR fewer before it
  viewer.ShowText(QStringLiteral("a.txt"), text, nLast, 3);
  QCOMPARE(viewer.textCursor().selectedText(), QStringLiteral("テスト"));
  QVERIFY(viewer.isReadOnly());
  QVERIFY(viewer.cursorRect().top() >= 0 && viewer.cursorRect().bottom() <= viewer.viewport()->height());
}

void CorpusViewsTest::plotTicksFollowThePositions() {
  DispersionPlot plot;
  plot.resize(700, 200);
  const std::vector<std::int64_t> lengths = {1000, 500, 250};
  const std::vector<std::vector<std::int32_t>> positions = {{0, 100, 999}, {}, {10, 240}};
  plot.ShowTerm(kNames, lengths, positions);
  const double dFull = plot.StripRect(0).width();
  for (std::size_t d = 0; d < positions.size(); ++d) {
    const QRectF strip = plot.StripRect(d);
    QVERIFY(!strip.isEmpty());
    // Each strip as long as its file, in proportion to the longest.
    QVERIFY(qAbs(strip.width() - dFull * static_cast<double>(lengths[d]) / 1000.0) < 1.0);
    QCOMPARE(strip.left(), plot.StripRect(0).left());
    const std::vector<QLineF> ticks = plot.TickLines(d);
    QCOMPARE(ticks.size(), positions[d].size());
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      // Every strip on one scale: position p stands p/1000 of the full width in.
      QVERIFY(qAbs(ticks[i].x1() - (strip.left() + dFull * positions[d][i] / 1000.0)) < 0.5);
      QVERIFY(ticks[i].x1() >= strip.left() && ticks[i].x1() <= strip.right());
      QVERIFY(ticks[i].y1() <= strip.top() && ticks[i].y2() >= strip.bottom());
    }
  }
  // Rows, ticks included, do not overlap.
  QVERIFY(plot.TickLines(0).front().y2() < plot.StripRect(1).top());
  QVERIFY(plot.TickLines(2).front().y1() > plot.StripRect(1).bottom());
}

void CorpusViewsTest::plotClickOnATickNamesItsOccurrence() {
  DispersionPlot plot;
  plot.resize(700, 200);
  plot.show();
  QVERIFY(QTest::qWaitForWindowExposed(&plot));
  const std::vector<std::vector<std::int32_t>> positions = {{0, 500, 999}, {}, {10, 240}};
  plot.ShowTerm(kNames, {1000, 500, 250}, positions);
  QSignalSpy spy(&plot, &DispersionPlot::tickClicked);
  for (std::size_t d = 0; d < positions.size(); ++d)
    for (std::size_t i = 0; i < positions[d].size(); ++i) {
      // A little beside the tick still hits it.
      const QPointF pt = plot.TickLines(d)[i].center() + QPointF(2, 0);
      QTest::mouseClick(&plot, Qt::LeftButton, {}, pt.toPoint());
      QVERIFY(!spy.isEmpty());
      const QList<QVariant> args = spy.takeLast();
      QCOMPARE(args.at(0).value<std::size_t>(), d);
      QCOMPARE(args.at(1).value<std::size_t>(), static_cast<std::size_t>(positions[d][i]));
    }
  // Far from every tick, on an empty strip, or outside the rows: nothing.
  const QRectF strip0 = plot.StripRect(0);
  QTest::mouseClick(&plot, Qt::LeftButton, {}, QPointF(strip0.left() + strip0.width() / 4, strip0.center().y()).toPoint());
  QTest::mouseClick(&plot, Qt::LeftButton, {}, plot.StripRect(1).center().toPoint());
  QTest::mouseClick(&plot, Qt::LeftButton, {}, QPoint(plot.width() / 2, plot.height() - 2));
  QCOMPARE(spy.count(), 0);
}

void CorpusViewsTest::plotOfManyFilesScrolls() {
  // A scroll area fitting the plot to its width, as the window holds it.
  QScrollArea area;
  auto* pPlot = new DispersionPlot;
  area.setWidget(pPlot);
  area.setWidgetResizable(true);
  area.resize(500, 200);
  area.show();
  QVERIFY(QTest::qWaitForWindowExposed(&area));
  QStringList names;
  std::vector<std::int64_t> lengths;
  std::vector<std::vector<std::int32_t>> positions;
  for (int i = 0; i < 200; ++i) {
    names << QStringLiteral("file%1.txt").arg(i);
    lengths.push_back(100 + i);
    positions.push_back({i % 100});
  }
  pPlot->ShowTerm(names, lengths, positions);
  QApplication::processEvents();
  // The last row lies inside the plot, and the area scrolls to it.
  QVERIFY(pPlot->TickLines(199).front().y2() < pPlot->height());
  QVERIFY(area.verticalScrollBar()->maximum() > 0);
  area.ensureVisible(0, static_cast<int>(pPlot->StripRect(199).center().y()));
  QApplication::processEvents();
  QSignalSpy spy(pPlot, &DispersionPlot::tickClicked);
  QTest::mouseClick(pPlot, Qt::LeftButton, {}, pPlot->TickLines(199).front().center().toPoint());
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).value<std::size_t>(), std::size_t{199});
}

void CorpusViewsTest::plotSvgHasOneTickPerOccurrence() {
  QTemporaryDir dir;
  DispersionPlot plot;
  plot.resize(700, 200);
  const std::vector<std::vector<std::int32_t>> positions = {{0, 100, 999}, {}, {10, 240}};
  plot.ShowTerm(kNames, {1000, 500, 250}, positions);
  plot.SelectOccurrence(2, 240);  // marked in red
  const QString strSvg = dir.filePath(QStringLiteral("plot.svg"));
  QString strError;
  QVERIFY2(plot.SaveSvg(strSvg, &strError), qPrintable(strError));
  QFile file(strSvg);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The ticks are the plot's only lines in their colour, the selected one
  // in red (stroked on the element or on a group around it); each is one
  // element.
  QXmlStreamReader xml(&file);
  std::vector<QString> strokes{QString()};  // the stroke in force, per open element
  int nTicks = 0, nMarked = 0;
  QStringList texts;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
      strokes.push_back(stroke.isEmpty() ? strokes.back() : stroke);
      const QStringView name = xml.name();
      if (name == u"polyline" || name == u"line" || name == u"path") {
        if (strokes.back() == QStringLiteral("#0000a0")) ++nTicks;
        if (strokes.back() == QStringLiteral("#ff0000")) ++nMarked;
      }
      if (name == u"text") texts << xml.readElementText(), strokes.pop_back();
    } else if (xml.isEndElement()) {
      strokes.pop_back();
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(nTicks + nMarked, 5);
  QCOMPARE(nMarked, 1);
  QCOMPARE(texts, (QStringList{"a.txt", "3", "b.txt", "0", "c.txt", "2"}));

  const QString strPng = dir.filePath(QStringLiteral("plot.png"));
  QVERIFY2(plot.SavePng(strPng, &strError), qPrintable(strError));
  const QImage image(strPng);
  QCOMPARE(image.size(), plot.size() * 2);  // drawn at twice the size
}

void CorpusViewsTest::plotSavesFailWithAReason_data() {
  QTest::addColumn<QString>("fileName");
  QTest::newRow("png") << QStringLiteral("plot.png");
  QTest::newRow("svg") << QStringLiteral("plot.svg");
}

void CorpusViewsTest::plotSavesFailWithAReason() {
  QFETCH(QString, fileName);
  QTemporaryDir dir;
  // A folder that cannot be written into, even by root: its name is a file.
  const QString strNotFolder = dir.filePath(QStringLiteral("not-a-folder"));
  {
    QFile file(strNotFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("kept");
  }
  DispersionPlot plot;
  plot.ShowTerm(kNames, {1000, 500, 250}, {{0}, {1}, {2}});
  for (const QString& strFolder : {strNotFolder, dir.filePath(QStringLiteral("missing"))}) {
    const QString strPath = strFolder + QLatin1Char('/') + fileName;
    QString strError;
    const bool bSaved = fileName.endsWith(QStringLiteral(".png")) ? plot.SavePng(strPath, &strError)
                                                                   : plot.SaveSvg(strPath, &strError);
    QVERIFY(!bSaved);
    QVERIFY2(strError.contains(strPath), qPrintable(strError));
    QVERIFY2(strError.size() > strPath.size() + 10, qPrintable(strError));  // and why
  }
  QFile file(strNotFolder);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("kept"));
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"not-a-folder"});
}

QTEST_MAIN(CorpusViewsTest)
#include "corpus_views_test.moc"
