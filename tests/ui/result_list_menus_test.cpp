// The list's context menus, the folded 「種類」 column opened from the header,
// and the check boxes' labels, which break only between words.
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

#include "dialog_fixture.h"
#include "qt_text.h"
#include "result_list_menus.h"
#include "wrap_check_box.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;

namespace {

// Opens the rows' context menu as a right click would and, from within its
// loop, triggers the item named strAction; returns the items' texts.
QStringList RunRowsMenu(CMainDlg& dlg, const QString& strAction) {
  // The timer is armed before the signal because the emit below does not return until the menu
  // closes; the lambda therefore runs while the locals it captures by reference still exist.
  // Without a popup it leaves the list empty.
  QStringList lstTexts;
  QTimer::singleShot(50, [&] {
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!pMenu) return;
    for (QAction* p : pMenu->actions())
      if (!p->isSeparator()) lstTexts << p->text() + (p->isEnabled() ? QString() : QStringLiteral(" (off)"));
    // The action is looked up by object name, not by its visible text. It is fetched before the
    // menu closes and triggered afterwards, so its slot runs with no popup open.
    QAction* pChosen = pMenu->findChild<QAction*>(strAction);
    pMenu->close();
    if (pChosen) pChosen->trigger();
  });
  emit dlg.m_ctlResultList->customContextMenuRequested(QPoint(10, 10));
  return lstTexts;
}

}  // namespace

class ResultListMenusTest : public QObject {
  Q_OBJECT

 private slots:
  void headerMenuOpensAndFoldsColumns();
  // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once per
  // row.
  void doubleClickOnTheFoldedEdgeOpensIt_data();
  void doubleClickOnTheFoldedEdgeOpensIt();
  void rowsMenuCopiesAndExports();
  void checkBoxLabelsBreakBetweenWords();
};

void ResultListMenusTest::headerMenuOpensAndFoldsColumns() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  QHeaderView* pHeader = dlg->m_ctlResultList->horizontalHeader();
  // A folded column is a section of width 0, and the kind column starts that way.
  QCOMPARE(pHeader->sectionSize(COL_KIND), 0);

  // The caller owns the menu, which is inspected here without being shown.
  std::unique_ptr<QMenu> pMenu(CreateHeaderMenu(dlg->m_ctlResultList));
  QStringList lstItems;
  for (const QAction* p : pMenu->actions()) lstItems << p->text() + (p->isChecked() ? QStringLiteral("✓") : QString());
  // The entries stand in column order, so a COL_ constant also indexes actions(); the tick means
  // the column is open.
  QCOMPARE(lstItems, (QStringList{"キーワード✓", "種類", "長さ✓", "頻度✓"}));
  pMenu->actions()[COL_KIND]->trigger();
  // Open wide enough for its title and its kinds.
  const QFontMetrics fm(pHeader->font());
  QVERIFY(pHeader->sectionSize(COL_KIND) >= fm.horizontalAdvance(QStringLiteral("複合語")));
  QVERIFY(pHeader->sectionSize(COL_KIND) >= fm.horizontalAdvance(QStringLiteral("種類")));

  // A newly built menu has to report the width the first one changed.
  pMenu.reset(CreateHeaderMenu(dlg->m_ctlResultList));
  QVERIFY(pMenu->actions()[COL_KIND]->isChecked());
  pMenu->actions()[COL_KIND]->trigger();
  QCOMPARE(pHeader->sectionSize(COL_KIND), 0);
  pMenu->actions()[COL_LENGTH]->trigger();
  QCOMPARE(pHeader->sectionSize(COL_LENGTH), 0);
}

void ResultListMenusTest::doubleClickOnTheFoldedEdgeOpensIt_data() {
  QTest::addColumn<int>("dx");  // from the edge where the folded column sits
  QTest::newRow("left of the edge") << -3;
  QTest::newRow("on the edge") << 0;
  QTest::newRow("right of the edge") << 3;
}

void ResultListMenusTest::doubleClickOnTheFoldedEdgeOpensIt() {
  QFETCH(int, dx);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  const QStringList lstOrder = Column(*dlg, COL_TERM);
  const auto toggles = dlg->m_nSortToggle;
  QHeaderView* pHeader = dlg->m_ctlResultList->horizontalHeader();
  const int nTermWidth = pHeader->sectionSize(COL_TERM);
  // At width 0 the kind column's position is the border between its neighbours, so -3 lands on the
  // term title and 3 on the section after the fold.
  const QPoint pt(pHeader->sectionViewportPosition(COL_KIND) + dx, pHeader->height() / 2);

  QTest::mouseDClick(pHeader->viewport(), Qt::LeftButton, {}, pt);

  QVERIFY(pHeader->sectionSize(COL_KIND) > 0);
  // QTableView by itself answers a double-click on a section handle by fitting that column to its
  // contents; an unchanged width shows the term column was not resized instead.
  QCOMPARE(pHeader->sectionSize(COL_TERM), nTermWidth);
  // No click on a title either: the order stays.
  QCOMPARE(Column(*dlg, COL_TERM), lstOrder);
  QCOMPARE(dlg->m_nSortToggle, toggles);
  // Far from the edge a double-click is two clicks on a title, as before.
  pHeader->resizeSection(COL_KIND, 0);
  FoldedColumnOpener opener(dlg->m_ctlResultList);
  // The columns before the fold kept their widths, so the edge is back where pt was computed.
  QCOMPARE(opener.FoldedColumnAt(pt.x()), COL_KIND);
  QCOMPARE(opener.FoldedColumnAt(pHeader->sectionViewportPosition(COL_KIND) - 20), -1);
}

void ResultListMenusTest::rowsMenuCopiesAndExports() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  // With no rows both copy entries are disabled, while export stays enabled.
  QCOMPARE(RunRowsMenu(*dlg, QString()),
           (QStringList{"コピー(&C)\tCtrl+C (off)", "すべての行をコピー(&A) (off)", "csv出力(&E)..."}));

  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {2, 0});
  RunRowsMenu(*dlg, QStringLiteral("copy-rows"));
  const QString strSelected = QApplication::clipboard()->text();
  QCOMPARE(strSelected, ToQString(dlg->BuildCopyText()));
  // Every copied row ends with a line break, so two rows give two.
  QCOMPARE(strSelected.count(u'\n'), 2);

  RunRowsMenu(*dlg, QStringLiteral("copy-all-rows"));
  QStringList lstLines = QApplication::clipboard()->text().split(u'\n');
  // The final line break leaves an empty last piece, which must go before the lines are compared
  // with the rows.
  QCOMPARE(lstLines.takeLast(), QString());
  QStringList lstTerms;
  for (const QString& strLine : lstLines) lstTerms << strLine.section(u'\t', 0, 0);
  QCOMPARE(lstTerms, Column(*dlg, COL_TERM));
  // Row 0 comes first in the selected copy too, although the selection named row 2 first.
  QVERIFY(lstLines.first().startsWith(strSelected.section(u'\n', 0, 0)));

  RunRowsMenu(*dlg, QStringLiteral("export"));
  QCOMPARE(dlg.prompts.m_nSaveDialogs, 1);
}

void ResultListMenusTest::checkBoxLabelsBreakBetweenWords() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // Words a line must not split.
  const QStringList lstWords{"抽出結果", "スペース", "英数字列", "構成", "される", "もの", "除く",
                             "名詞", "複合語", "以外", "なるべく"};
  for (QCheckBox* pBox : {dlg->m_ctlExcludeAlnum, dlg->m_ctlExcludeNonNoun}) {
    auto* pWrap = qobject_cast<WrapCheckBox*>(pBox);
    QVERIFY(pWrap);
    const QString strText = pWrap->text();
    const QString strWhole = QString(strText).remove(u'\n');
    const QFontMetrics fm(pWrap->font());
    // From the width of the longest phrase (narrower, a phrase must break
    // inside) to the whole label's.
    for (int nWidth = fm.horizontalAdvance(QStringLiteral("抽出結果から、")); nWidth <= fm.horizontalAdvance(strText);
         nWidth += 3) {
      const QStringList lstLines = pWrap->Lines(nWidth);
      // Wrapping may neither drop nor add a character.
      QCOMPARE(lstLines.join(QString()), strWhole);
      qsizetype nBreak = 0;
      for (const QString& strLine : lstLines.first(lstLines.size() - 1)) {
        QVERIFY2(fm.horizontalAdvance(strLine) <= nWidth, qPrintable(strLine));
        // nBreak is the offset in strWhole where this line ends. For a three-character word at n,
        // breaks at n and n + 3 pass, while n + 1 and n + 2 fail. The last line is left out
        // because no break follows it.
        nBreak += strLine.size();
        for (const QString& strWord : lstWords)
          for (qsizetype n = strWhole.indexOf(strWord); n >= 0; n = strWhole.indexOf(strWord, n + 1))
            QVERIFY2(nBreak <= n || nBreak >= n + strWord.size(),
                     qPrintable(QStringLiteral("%1 px: %2").arg(nWidth).arg(lstLines.join(u'/'))));
      }
    }
    // The label's own line break always stands.
    if (strText.contains(u'\n'))
      QVERIFY(pWrap->Lines(10000).size() == 2 && pWrap->Lines(10000).first() == strText.section(u'\n', 0, 0));
  }
}

QTEST_MAIN(ResultListMenusTest)
#include "result_list_menus_test.moc"
