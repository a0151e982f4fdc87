// The result list after an analysis: cells, column sorting, row colours and
// the selection display in the status and the text pane.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QScrollBar>

#include <algorithm>

#include <QPainter>
#include <QStandardItemModel>

#include "dialog_fixture.h"
#include "edge_blank_delegate.h"
#include "qt_text.h"
#include "result_list_model.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;

Q_DECLARE_METATYPE(Qt::SortOrder)

class ResultListTest : public QObject {
  Q_OBJECT

 private slots:
  void analysisFillsListByAscendingLength();
  void cellTexts_data();
  void cellTexts();
  void columnClicksSort_data();
  void columnClicksSort();
  void sortIndicatorFollowsEveryOrder();
  void edgeBlankMarks_data();
  void edgeBlankMarks();
  void edgeBlanksShowInTheList();
  void kindColumnSortsByKind();
  void sortKeepsSelectionStatusAndPane();
  void emptyListSortFlipsToggleOnly();
  void rowColoursFollowRowNumber();
  void selectionShowsStatusAndRedContexts();
  void lowestSelectedRowIsShown();
  void deselectingKeepsPane();
  void hundredContextLinesAtMost();
  void contextLinesStayWholeWithTheTermInOneColumn();
};

void ResultListTest::analysisFillsListByAscendingLength() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  QCOMPARE(Column(*dlg, COL_TERM),
           (QStringList{"テスト", "形態素", "文字列", "全文検索", "プログラム", "データベース"}));
  QCOMPARE(Column(*dlg, COL_KIND), (QStringList{"カタカナ", "漢字", "漢字", "漢字", "カタカナ", "カタカナ"}));
  QCOMPARE(Column(*dlg, COL_LENGTH), (QStringList{"3", "3", "3", "4", "5", "6"}));
  QCOMPARE(Column(*dlg, COL_FREQ), (QStringList{"4", "1", "1", "1", "1", "3"}));
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/6"));
  QCOMPARE(dlg->m_nSortToggle[COL_LENGTH], 1);
}

void ResultListTest::cellTexts_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("name");
  const char* kNames[] = {"半角数字", "半角英字", "全角数字", "全角英字", "ひらがな", "カタカナ", "漢字", "複合語"};
  for (int k = 6; k <= 13; ++k) QTest::addRow("kind %d", k) << k << QString::fromUtf8(kNames[k - 6]);
  for (int k : {-1, 0, 4, 5, 14}) QTest::addRow("kind %d", k) << k << QString();
}

void ResultListTest::cellTexts() {
  QFETCH(int, kind);
  QFETCH(QString, name);
  // A store filled by hand: the model reads the displayed view, nothing else.
  lexorin::CTermEngine engine;
  engine.m_lstTerms.resize(2);
  engine.m_lstTerms[1].SetText(u"用語𠮷");  // a surrogate pair counts two
  engine.m_lstTerms[1].SetKind(kind);
  engine.m_lstTerms[1].SetFreq(12345);
  ResultListModel model(engine);
  QCOMPARE(model.rowCount(), 0);
  model.BeginViewChange();
  engine.m_arrDisplayed = {&engine.m_lstTerms[1]};
  model.EndViewChange();
  QCOMPARE(model.rowCount(), 1);
  QCOMPARE(model.index(0, COL_TERM).data().toString(), QStringLiteral("用語𠮷"));
  QCOMPARE(model.index(0, COL_KIND).data().toString(), name);
  QCOMPARE(model.index(0, COL_LENGTH).data().toString(), QStringLiteral("4"));
  QCOMPARE(model.index(0, COL_FREQ).data().toString(), QStringLiteral("12345"));
  QVERIFY(!model.index(1, COL_TERM).data().isValid());  // no row past the view
}

void ResultListTest::columnClicksSort_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QStringList>("terms");
  QTest::addColumn<Qt::SortOrder>("indicated");  // on the last column clicked
  QTest::newRow("length: first click after analysis is descending")
      << QList<int>{COL_LENGTH} << QStringList{"データベース", "プログラム", "全文検索", "文字列", "形態素", "テスト"}
      << Qt::DescendingOrder;
  QTest::newRow("length twice: ascending, then text ascending")
      << QList<int>{COL_LENGTH, COL_LENGTH}
      << QStringList{"テスト", "形態素", "文字列", "全文検索", "プログラム", "データベース"} << Qt::AscendingOrder;
  QTest::newRow("frequency: ascending, longer first, then text")
      << QList<int>{COL_FREQ} << QStringList{"プログラム", "全文検索", "形態素", "文字列", "データベース", "テスト"}
      << Qt::AscendingOrder;
  QTest::newRow("frequency twice: descending, shorter first, then text descending")
      << QList<int>{COL_FREQ, COL_FREQ}
      << QStringList{"テスト", "データベース", "文字列", "形態素", "全文検索", "プログラム"} << Qt::DescendingOrder;
  QTest::newRow("term: first click is descending by code unit")
      << QList<int>{COL_TERM} << QStringList{"文字列", "形態素", "全文検索", "プログラム", "データベース", "テスト"}
      << Qt::DescendingOrder;
  QTest::newRow("term twice: ascending")
      << QList<int>{COL_TERM, COL_TERM}
      << QStringList{"テスト", "データベース", "プログラム", "全文検索", "形態素", "文字列"} << Qt::AscendingOrder;
}

void ResultListTest::columnClicksSort() {
  QFETCH(QList<int>, clicks);
  QFETCH(QStringList, terms);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  QHeaderView* pHeader = dlg->m_ctlResultList->horizontalHeader();
  for (int c : clicks) {
    // A real click on the header section.
    const QPoint pt(pHeader->sectionViewportPosition(c) + pHeader->sectionSize(c) / 2, pHeader->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, pt);
  }
  QCOMPARE(Column(*dlg, COL_TERM), terms);
  QCOMPARE(dlg->m_ctlResultList->model()->rowCount(), 6);
  QFETCH(Qt::SortOrder, indicated);
  QVERIFY(pHeader->isSortIndicatorShown());
  QCOMPARE(pHeader->sortIndicatorSection(), clicks.last());
  QCOMPARE(pHeader->sortIndicatorOrder(), indicated);
}

void ResultListTest::sortIndicatorFollowsEveryOrder() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QHeaderView* pHeader = dlg->m_ctlResultList->horizontalHeader();
  auto indicated = [pHeader] { return std::pair(pHeader->sortIndicatorSection(), pHeader->sortIndicatorOrder()); };
  QCOMPARE(pHeader->sortIndicatorSection(), -1);  // nothing sorted yet
  Analyze(*dlg, kFixtureText);
  QCOMPARE(indicated(), std::pair(int(COL_LENGTH), Qt::AscendingOrder));
  dlg->OnColumnClickResultList(COL_FREQ);
  QCOMPARE(indicated(), std::pair(int(COL_FREQ), Qt::AscendingOrder));
  // A keystroke in the filter leaves the engine's own order: no column's.
  dlg->m_ctlFilterText->setText(QStringLiteral("テ"));
  QCOMPARE(pHeader->sortIndicatorSection(), -1);
  // A check box sorts by ascending length again.
  dlg->m_ctlExcludeAlnum->click();
  QCOMPARE(indicated(), std::pair(int(COL_LENGTH), Qt::AscendingOrder));
  dlg->m_ctlPriorityMode->setCurrentIndex(1);
  QCOMPARE(pHeader->sortIndicatorSection(), -1);
}

void ResultListTest::edgeBlankMarks_data() {
  QTest::addColumn<QString>("term");
  QTest::addColumn<QString>("shown");
  QTest::newRow("none") << QStringLiteral("ファイル名") << QStringLiteral("ファイル名");
  QTest::newRow("trailing space") << QStringLiteral("ファイル名 ") << QStringLiteral("ファイル名␣");
  QTest::newRow("leading ideographic space") << QStringLiteral("　項目") << QStringLiteral("□項目");
  QTest::newRow("TAB and space at both ends") << QStringLiteral("\tLexorin 2 ") << QStringLiteral("→Lexorin 2␣");
  QTest::newRow("blanks inside stay") << QStringLiteral("1, 2") << QStringLiteral("1, 2");
  QTest::newRow("blanks only") << QStringLiteral(" \u3000") << QStringLiteral("␣□");
  QTest::newRow("empty") << QString() << QString();
}

void ResultListTest::edgeBlankMarks() {
  QFETCH(QString, term);
  QFETCH(QString, shown);
  QCOMPARE(EdgeBlankDelegate::ShownText(term), shown);
}

void ResultListTest::edgeBlanksShowInTheList() {
  // 「設定ファイル名 」 keeps the space after its run; 「設定ファイル名」 has
  // none. In the list they look different; their texts stay the real ones.
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, QStringLiteral("設定ファイル名 を指定します。設定ファイル名を変更します。"));
  const QStringList lstTerms = Column(*dlg, COL_TERM);
  const int nBlank = lstTerms.indexOf(QStringLiteral("設定ファイル名 "));
  const int nPlain = lstTerms.indexOf(QStringLiteral("設定ファイル名"));
  QVERIFY(nBlank >= 0 && nPlain >= 0);

  // The list's term column paints them; each cell alone, on the same
  // background (the list's rows alternate their colours).
  QTableView* pList = dlg->m_ctlResultList;
  QAbstractItemDelegate* pDelegate = pList->itemDelegateForColumn(COL_TERM);
  QVERIFY(qobject_cast<EdgeBlankDelegate*>(pDelegate));
  QStandardItemModel model;
  model.appendRow(new QStandardItem(lstTerms[nBlank]));
  model.appendRow(new QStandardItem(lstTerms[nPlain]));
  auto paintCell = [&](int nRow) {
    QStyleOptionViewItem opt;
    opt.initFrom(pList->viewport());
    opt.state = QStyle::State_Enabled;  // neither selected, focused nor under the mouse
    opt.rect = QRect(0, 0, 200, pList->verticalHeader()->defaultSectionSize());
    opt.widget = pList;
    QImage img(opt.rect.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    pDelegate->paint(&painter, opt, model.index(nRow, 0));
    return img;
  };
  // Without a mark the space would paint nothing, and the cells would match.
  QVERIFY(paintCell(0) != paintCell(1));

  SelectRows(*dlg, {nBlank});
  QVERIFY(ToQString(dlg->BuildCopyText()).startsWith(QStringLiteral("設定ファイル名 \t")));
}

void ResultListTest::kindColumnSortsByKind() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  dlg->OnColumnClickResultList(COL_KIND);  // toggle 1 at start: kind descending
  QCOMPARE(Column(*dlg, COL_KIND), (QStringList{"漢字", "漢字", "漢字", "カタカナ", "カタカナ", "カタカナ"}));
  dlg->OnColumnClickResultList(COL_KIND);
  QCOMPARE(Column(*dlg, COL_KIND), (QStringList{"カタカナ", "カタカナ", "カタカナ", "漢字", "漢字", "漢字"}));
  QCOMPARE(dlg->m_nSortToggle[COL_KIND], 1);
}

void ResultListTest::sortKeepsSelectionStatusAndPane() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {1, 4});
  const QString strPane = dlg->m_ctlText->toPlainText();
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("2/6"));
  QVERIFY(strPane.contains(QStringLiteral("形態素")));

  dlg->OnColumnClickResultList(COL_LENGTH);

  const QModelIndexList rows = dlg->m_ctlResultList->selectionModel()->selectedRows();
  QCOMPARE(rows.size(), 2);
  QCOMPARE(rows[0].row() + rows[1].row(), 5);
  QVERIFY(rows[0].row() == 1 || rows[0].row() == 4);
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("2/6"));
  QCOMPARE(dlg->m_ctlText->toPlainText(), strPane);
  QCOMPARE(Column(*dlg, COL_TERM)[1], QStringLiteral("プログラム"));  // the same row, another entry
}

void ResultListTest::emptyListSortFlipsToggleOnly() {
  CMainDlg dlg;
  for (int c = 0; c < COL_COUNT; ++c) dlg.OnColumnClickResultList(c);
  QCOMPARE(dlg.m_nSortToggle, (std::array<int, 4>{0, 0, 1, 1}));
  QCOMPARE(dlg.m_ctlResultList->model()->rowCount(), 0);
}

void ResultListTest::rowColoursFollowRowNumber() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  QTableView* pList = dlg->m_ctlResultList;
  pList->clearSelection();
  pList->setCurrentIndex(QModelIndex());
  const QColor blue(238, 243, 253), white(255, 255, 255);
  for (int r = 0; r < 6; ++r)
    QCOMPARE(pList->model()->index(r, COL_FREQ).data(Qt::BackgroundRole).value<QColor>(), (r & 1) ? blue : white);
  // And on screen: sample the painted length cell of each row.
  QTest::qWait(50);
  const QImage img = pList->viewport()->grab().toImage();
  for (int r = 0; r < 6; ++r) {
    const QRect rc = pList->visualRect(pList->model()->index(r, COL_TERM));
    const QColor painted = img.pixelColor(rc.right() - 3, rc.center().y());
    QCOMPARE(painted.rgb(), ((r & 1) ? blue : white).rgb());
  }
  // Row colours follow the row number after a sort too.
  dlg->OnColumnClickResultList(COL_FREQ);
  QCOMPARE(pList->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), blue);
}

// Every range [offset, offset + length) is red and holds the term; the
// characters next to it are not red.
static void CheckRedRanges(CMainDlg& dlg, const QString& strTerm, int nExpectedLines) {
  QTextDocument* pDoc = dlg.m_ctlText->document();
  const QString strText = pDoc->toPlainText();
  const QColor red(255, 0, 0);
  int nRed = 0;
  for (int pos = 0; pos < strText.size(); ++pos) {
    QTextCursor c(pDoc);
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    const bool bRed = c.charFormat().foreground().color() == red && c.charFormat().hasProperty(QTextFormat::ForegroundBrush);
    nRed += bRed;
    // Red exactly where the term stands at column 30 of a line.
    const int nLineStart = strText.lastIndexOf(u'\n', pos - 1) + 1;
    const int nColumn = pos - nLineStart;
    const bool bInTerm = nColumn >= 30 && nColumn < 30 + strTerm.size();
    QVERIFY2(bRed == bInTerm, qPrintable(QStringLiteral("position %1").arg(pos)));
  }
  QCOMPARE(nRed, strTerm.size() * nExpectedLines);
  const QStringList lines = strText.split(u'\n');
  QCOMPARE(lines.size(), nExpectedLines + 1);  // each line ends with a line break
  for (int i = 0; i < nExpectedLines; ++i) QCOMPARE(lines[i].mid(30, strTerm.size()), strTerm);
  // Centred, caret at the start.
  for (QTextBlock b = pDoc->begin(); b.isValid(); b = b.next())
    QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  QCOMPARE(dlg.m_ctlText->textCursor().position(), 0);
  QVERIFY(!dlg.m_ctlText->textCursor().hasSelection());
  // Nothing to undo: an undo would take the red off.
  QVERIFY(!pDoc->isUndoAvailable());
}

void ResultListTest::selectionShowsStatusAndRedContexts() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  // A real click on row 0 (テスト, four occurrences).
  QTableView* pList = dlg->m_ctlResultList;
  QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->visualRect(pList->model()->index(0, 0)).center());
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("1/6"));
  CheckRedRanges(*dlg, QStringLiteral("テスト"), 4);
  // The first occurrence stands at position 7 of the text: 23 spaces of padding.
  QVERIFY(dlg->m_ctlText->toPlainText().startsWith(QString(23, u' ') + QStringLiteral("データベース、テスト")));

  SelectRows(*dlg, {5});
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("6/6"));
  CheckRedRanges(*dlg, QStringLiteral("データベース"), 3);
}

void ResultListTest::lowestSelectedRowIsShown() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {4, 2, 5});
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("3/6"));
  CheckRedRanges(*dlg, QStringLiteral("文字列"), 1);
}

void ResultListTest::deselectingKeepsPane() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {3});
  const QString strPane = dlg->m_ctlText->toPlainText();
  QVERIFY(strPane.contains(QStringLiteral("全文検索")));
  dlg->m_ctlResultList->clearSelection();
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/6"));
  QCOMPARE(dlg->m_ctlText->toPlainText(), strPane);
}

void ResultListTest::hundredContextLinesAtMost() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QString strText;
  for (int i = 0; i < 150; ++i) strText += QStringLiteral("形態素、");
  Analyze(*dlg, strText);
  QCOMPARE(Column(*dlg, COL_TERM), QStringList{"形態素"});
  SelectRows(*dlg, {0});
  CheckRedRanges(*dlg, QStringLiteral("形態素"), 100);
}


// Each context line is one line on the screen (the pane scrolls sideways
// instead of wrapping), in a face whose characters of one width all take
// the same room, so the centred lines put their terms in one column.
void ResultListTest::contextLinesStayWholeWithTheTermInOneColumn() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // Occurrences amid Japanese texts of different scripts, each with 30
  // characters on both sides (a line with half-width letters is centred by
  // its own width, as on the platform the window was designed for).
  QString strText;
  const QStringList lstFill{QStringLiteral("ひらがなの文章がここに続いていて、長い説明になっている。"),
                            QStringLiteral("漢字熟語連続文書構造解析処理手順説明書類一覧表作成方法。"),
                            QStringLiteral("カタカナノブンショウガナガクツヅキマス、テキストガオオイ。")};
  for (int i = 0; i < 6; ++i) strText += lstFill[i % 3] + QStringLiteral("「形態素解析器」") + lstFill[(i + 1) % 3];
  Analyze(*dlg, strText);
  const int nRow = static_cast<int>(Column(*dlg, COL_TERM).indexOf(QStringLiteral("形態素解析器")));
  QVERIFY(nRow >= 0);
  SelectRows(*dlg, {nRow});
  QApplication::processEvents();
  QTextDocument* pDoc = dlg->m_ctlText->document();
  QList<qreal> lstTermX;
  for (QTextBlock b = pDoc->begin(); b.isValid(); b = b.next()) {
    if (b.text().isEmpty()) continue;
    QCOMPARE(b.layout()->lineCount(), 1);
    const QTextLine line = b.layout()->lineAt(0);
    lstTermX << b.layout()->position().x() + line.cursorToX(30);
    // Centred in the widest line's width, not the narrower pane's: no line
    // starts left of the text, where scrolling would not reach it.
    QVERIFY(b.layout()->position().x() + line.cursorToX(0) >= 0);
  }
  QCOMPARE(lstTermX.size(), 6);
  const auto [itMin, itMax] = std::minmax_element(lstTermX.begin(), lstTermX.end());
  const qreal nCharWidth = QFontMetricsF(pDoc->defaultFont()).horizontalAdvance(u'形');
  QVERIFY2(*itMax - *itMin <= nCharWidth, qPrintable(QStringLiteral("%1 .. %2").arg(*itMin).arg(*itMax)));
  QVERIFY(dlg->m_ctlText->horizontalScrollBar()->maximum() > 0);  // wider than the pane: it scrolls
}

QTEST_MAIN(ResultListTest)
#include "result_list_test.moc"
