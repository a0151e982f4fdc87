// The main dialog as built: controls and their initial states, fonts, the
// window's size rules and the window-wide keys.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>
#include <memory>

#include "dialog_fixture.h"
#include "dialog_fonts.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "main_app.h"
#include "text_pane_menu.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;
using namespace lexorin::res;

class MainDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void comboBoxes_data();
  void comboBoxes();
  void controlStates_data();
  void controlStates();
  void titleIconAndStatus();
  void controlsKeepTheTemplateArrangement();
  void listColumns();
  void fontsAreJapaneseFaces();
  void textPaneIsCentred();
  void windowCannotShrinkBelowMinimum();
  void smallScreenShortensOnlyThePane();
  void resizeMovesOnlyTextPaneAndList();
  void minimiseAndRestoreKeepLayout();
  void enterAndEscapeAreDropped_data();
  void enterAndEscapeAreDropped();
  void ctrlCNeverReachesEditsOrTextPane_data();
  void ctrlCNeverReachesEditsOrTextPane();
  void tabWalksTheTemplateOrder_data();
  void tabWalksTheTemplateOrder();
  void textPaneMenuOffersWhatWorks();
};

void MainDlgTest::initTestCase() {
  PrepareApplication(qApp);
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.lexorin.Lexorin"));
  // Qt's own texts speak Japanese (Debian's Qt translations are installed).
  QCOMPARE(QApplication::translate("QWidgetTextControl", "Select All"), QStringLiteral("すべてを選択"));
  QCOMPARE(QApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("フォルダ"));
  QCOMPARE(QFontInfo(QApplication::font()).family(), FirstInstalledFamily(DialogFontFamilies()));
}

void MainDlgTest::comboBoxes_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<int>("selected");
  QTest::newRow("match mode") << IDC_MATCH_MODE
                              << QStringList{"部分一致検索", "完全一致検索", "前方一致検索", "後方一致検索"} << 0;
  QTest::newRow("length mode") << IDC_LENGTH_MODE << QStringList{"", "最小", "最大"} << 1;
  QTest::newRow("frequency mode") << IDC_FREQ_MODE << QStringList{"", "最小", "最大"} << -1;
  QTest::newRow("priority mode") << IDC_PRIORITY_MODE << QStringList{"キーフレーズ優先", "キーワード優先"} << 0;
  QTest::newRow("output option") << IDC_OUTPUT_OPTION << QStringList{"オプションを有効にする", "すべて"} << 0;
}

void MainDlgTest::comboBoxes() {
  QFETCH(int, id);
  QFETCH(QStringList, items);
  QFETCH(int, selected);
  CMainDlg dlg;
  auto* pCombo = ControlById<QComboBox>(&dlg, id);
  QVERIFY(pCombo);
  QStringList lstActual;
  for (int i = 0; i < pCombo->count(); ++i) lstActual << pCombo->itemText(i);
  QCOMPARE(lstActual, items);
  QCOMPARE(pCombo->currentIndex(), selected);
  QVERIFY(!pCombo->isEditable());
}

void MainDlgTest::controlStates_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QString>("text");
  QTest::newRow("analyse") << IDC_ANALYZE << true << true << "解析(&A)";
  QTest::newRow("export") << IDC_EXPORT_CSV << true << true << "csv出力";
  QTest::newRow("clear") << IDC_CLEAR << false << false << "クリア(&C)";
  QTest::newRow("kind filter") << IDC_KIND_FILTER << false << false << "";
  QTest::newRow("filter text") << IDC_FILTER_TEXT << true << true << "";
  QTest::newRow("length value") << IDC_LENGTH_VALUE << true << true << "3";
  QTest::newRow("frequency value") << IDC_FREQ_VALUE << true << false << "";
  QTest::newRow("status") << IDC_STATUS << true << true << "0/0";
  QTest::newRow("exclude alnum") << IDC_EXCLUDE_ALNUM << true << true
                                 << "抽出結果から、スペースと\n英数字列で構成されるものを除く";
  QTest::newRow("exclude non-noun") << IDC_EXCLUDE_NON_NOUN << true << true
                                    << "抽出結果から、名詞と複合語以外のものをなるべく除く";
}

static QString TextOf(QWidget* p) {
  if (auto* b = qobject_cast<QAbstractButton*>(p)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(p)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(p)) return c->currentText();
  return {};
}

void MainDlgTest::controlStates() {
  QFETCH(int, id);
  QFETCH(bool, visible);
  QFETCH(bool, enabled);
  QFETCH(QString, text);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QWidget* p = ControlById<QWidget>(dlg.pDlg.get(), id);
  QVERIFY(p);
  QCOMPARE(p->isVisible(), visible);
  QCOMPARE(p->isEnabled(), enabled);
  QCOMPARE(TextOf(p), text);
  if (auto* pCheck = qobject_cast<QCheckBox*>(p)) QVERIFY(pCheck->isChecked());
}

void MainDlgTest::titleIconAndStatus() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QCOMPARE(dlg->windowTitle(), QStringLiteral("Lexorin (Build 0008)"));
  const QList<QSize> sizes = dlg->windowIcon().availableSizes();
  for (int n : {16, 32, 48}) QVERIFY2(sizes.contains(QSize(n, n)), qPrintable(QString::number(n)));
  QVERIFY(dlg->m_ctlStatus->isReadOnly());
  QVERIFY(!dlg->m_ctlStatus->hasFrame());
  QCOMPARE(dlg->m_ctlResultList->model()->rowCount(), 0);
  // The hidden "種類" label is there, hidden and disabled.
  bool bKindLabel = false;
  for (QLabel* pLabel : dlg->findChildren<QLabel*>(QStringLiteral("-1")))
    if (pLabel->text() == QStringLiteral("種類")) bKindLabel = !pLabel->isVisible() && !pLabel->isEnabled();
  QVERIFY(bKindLabel);
  // The list has the focus first.
  QCOMPARE(QApplication::focusWidget(), dlg->m_ctlResultList);
}

void MainDlgTest::controlsKeepTheTemplateArrangement() {
  // Every control stands where the template puts it, in pixels of the
  // dialog font's units, or right of or below that where it or a control
  // before it had to grow; none is smaller than its template box; controls
  // left of or above one another in the template still are.
  CMainDlg dlg;
  const DialogUnits du(dlg.font());
  QCOMPARE(du.BaseY(), QFontInfo(dlg.font()).pixelSize());
  struct Placed {
    QRect rcTemplate, rcNow;
  };
  QList<Placed> lstPlaced;
  QList<QWidget*> lstExpectedOrder;
  QWidget* pPane = nullptr;
  for (const ControlTemplate& row : MainDialogTemplate()) {
    if (row.nId == IDC_STATIC || (row.nStyle & CS_HIDDEN)) continue;
    QWidget* p = ControlById<QWidget>(&dlg, row.nId);
    QVERIFY2(p, qPrintable(QString::number(row.nId)));
    const int nHeightDu = row.nClass == ControlClass::ComboBox ? 12 : row.cy;  // a closed box
    const QRect rcTemplate = du.ToPixels(row.x, row.y, row.cx, nHeightDu);
    QVERIFY2(p->x() >= rcTemplate.x() && p->y() >= rcTemplate.y(), qPrintable(QString::number(row.nId)));
    QVERIFY2(p->width() >= rcTemplate.width(), qPrintable(QString::number(row.nId)));
    if (row.nClass != ControlClass::ListView) QVERIFY(p->height() >= rcTemplate.height());
    if (row.nClass == ControlClass::RichEdit) pPane = p;
    lstPlaced.push_back({rcTemplate, p->geometry()});
    if (p->focusPolicy() & Qt::TabFocus) lstExpectedOrder << p;
  }
  for (const Placed& a : lstPlaced)
    for (const Placed& b : lstPlaced) {
      if (a.rcTemplate.right() < b.rcTemplate.left()) QVERIFY(a.rcNow.right() < b.rcNow.left());
      if (a.rcTemplate.bottom() < b.rcTemplate.top()) QVERIFY(a.rcNow.bottom() < b.rcNow.top());
    }
  // The list keeps its template width; the text pane its template height.
  QCOMPARE(dlg.m_ctlResultList->width(), du.X(266));
  QCOMPARE(pPane->height(), du.Y(106));
  // Tab order is template order.
  QList<QWidget*> lstTabOrder;
  QWidget* p = lstExpectedOrder.first();
  do {
    if (lstExpectedOrder.contains(p)) lstTabOrder << p;
    p = p->nextInFocusChain();
  } while (p != lstExpectedOrder.first() && lstTabOrder.size() < lstExpectedOrder.size());
  QCOMPARE(lstTabOrder, lstExpectedOrder);
}

void MainDlgTest::listColumns() {
  CMainDlg dlg;
  QHeaderView* pHeader = dlg.m_ctlResultList->horizontalHeader();
  const QStringList lstTitles{"キーワード", "種類", "長さ", "頻度"};
  const int kWidths[] = {360, 0, 40, 40};
  QCOMPARE(dlg.m_ctlResultList->model()->columnCount(), 4);
  for (int c = 0; c < 4; ++c) {
    QCOMPARE(dlg.m_ctlResultList->model()->headerData(c, Qt::Horizontal).toString(), lstTitles[c]);
    QCOMPARE(pHeader->sectionSize(c), DialogUnits(dlg.font()).WidthFromTemplatePixels(kWidths[c]));
    QVERIFY(!pHeader->isSectionHidden(c));  // the kind column can be dragged open
  }
  QVERIFY(pHeader->sectionsClickable());
  QCOMPARE(dlg.m_ctlResultList->selectionBehavior(), QAbstractItemView::SelectRows);
  QCOMPARE(dlg.m_ctlResultList->selectionMode(), QAbstractItemView::ExtendedSelection);
  QCOMPARE(dlg.m_nSortToggle, (std::array<int, 4>{1, 1, 0, 0}));
}

void MainDlgTest::fontsAreJapaneseFaces() {
  CMainDlg dlg;
  const QString strDialog = QFontInfo(dlg.font()).family();
  const QString strPane = QFontInfo(dlg.m_ctlText->font()).family();
  QCOMPARE(strDialog, FirstInstalledFamily(DialogFontFamilies()));
  QCOMPARE(strPane, FirstInstalledFamily(TextPaneFontFamilies()));
  QCOMPARE(dlg.font().pointSize(), 9);
  const QFontMetrics fmPane(dlg.m_ctlText->font());
  QCOMPARE(fmPane.horizontalAdvance(u'i'), fmPane.horizontalAdvance(u'W'));  // fixed pitch
  // Where the Windows faces are missing, the Japanese Noto faces serve,
  // never their Chinese or Korean siblings.
  if (!QFontDatabase::families().contains(QStringLiteral("MS UI Gothic")))
    QCOMPARE(strDialog, QStringLiteral("Noto Sans CJK JP"));
  if (!QFontDatabase::families().contains(QStringLiteral("ＭＳ ゴシック")) &&
      !QFontDatabase::families().contains(QStringLiteral("MS Gothic")))
    QCOMPARE(strPane, QStringLiteral("Noto Sans Mono CJK JP"));
}

void MainDlgTest::textPaneIsCentred() {
  CMainDlg dlg;
  dlg.m_ctlText->setPlainText(QStringLiteral("一行目\n二行目"));
  const QTextDocument* pDoc = dlg.m_ctlText->document();
  for (QTextBlock b = pDoc->begin(); b.isValid(); b = b.next()) {
    const Qt::Alignment align = b.blockFormat().hasProperty(QTextFormat::BlockAlignment)
                                    ? b.blockFormat().alignment()
                                    : pDoc->defaultTextOption().alignment();
    QCOMPARE(align & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  }
}

void MainDlgTest::windowCannotShrinkBelowMinimum() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  const QSize sizeOpened = dlg->size();
  dlg->resize(200, 150);
  QTRY_COMPARE(dlg->size(), dlg->minimumSize());
  // The whole window, frame included, is at least the template platform's
  // 636 x 515 pixels, in this font's units: the same on a 96 dpi screen.
  const QSize frame = dlg->frameGeometry().size() - dlg->geometry().size();
  const QSize sizeLeast = DialogUnits(dlg->font()).FromTemplatePixels(QSize(636, 515));
  QCOMPARE(sizeLeast, QSize(636, 515));
  QVERIFY(dlg->width() + frame.width() >= sizeLeast.width());
  QVERIFY(dlg->height() + frame.height() >= sizeLeast.height());
  // The option controls stay above the text pane: the window cannot be
  // made shorter than it opens.
  QCOMPARE(dlg->height(), sizeOpened.height());
  QVERIFY(dlg->m_ctlText->y() > dlg->m_ctlOutputOption->geometry().bottom());
}

void MainDlgTest::smallScreenShortensOnlyThePane() {
  // A window shorter than the option controls and the pane together (only
  // on a screen too small for the dialog) keeps the controls whole and
  // gives the pane what is left below them.
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  const int nTextTop = dlg->m_ctlText->y();
  const int nTextHeight = dlg->m_ctlText->height();
  const int nStatusBottom = dlg->m_ctlStatus->geometry().bottom();
  dlg->OnSize(dlg->width(), dlg->height() - nTextHeight / 2);
  QCOMPARE(dlg->m_ctlText->y(), nTextTop);
  QCOMPARE(dlg->m_ctlText->height(), nTextHeight - nTextHeight / 2);
  QCOMPARE(dlg->m_ctlResultList->geometry().bottom(), nTextTop - 3);
  QVERIFY(dlg->m_ctlText->y() > nStatusBottom);
  // Room again: the pane has its own height back.
  dlg->OnSize(dlg->width(), dlg->height());
  QCOMPARE(dlg->m_ctlText->height(), nTextHeight);
}

void MainDlgTest::resizeMovesOnlyTextPaneAndList() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QWidget* pText = dlg->m_ctlText;
  QWidget* pList = dlg->m_ctlResultList;
  const QRect rcText = pText->geometry();
  const QRect rcList = pList->geometry();
  QMap<QWidget*, QRect> others;
  for (QWidget* p : dlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (p != pText && p != pList && p->isVisible()) others[p] = p->geometry();

  for (const QSize& grow : {QSize(150, 90), QSize(40, 300), QSize(0, 0)}) {
    const QSize target = dlg->size() + grow;
    dlg->resize(target);
    QTRY_COMPARE(dlg->size(), target);
    // The text pane keeps its height and left edge, sits on the bottom and
    // reaches the right edge.
    QCOMPARE(pText->height(), rcText.height());
    QCOMPARE(pText->x(), rcText.x());
    QCOMPARE(pText->y() + pText->height(), target.height());
    QCOMPARE(pText->x() + pText->width(), target.width());
    // The list keeps its place and width and ends 2 pixels above the pane.
    QCOMPARE(pList->pos(), rcList.topLeft());
    QCOMPARE(pList->width(), rcList.width());
    QCOMPARE(pList->y() + pList->height(), pText->y() - 2);
    for (auto it = others.cbegin(); it != others.cend(); ++it)
      QCOMPARE(it.key()->geometry(), it.value());
  }
}

void MainDlgTest::minimiseAndRestoreKeepLayout() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  const QRect rcText = dlg->m_ctlText->geometry();
  const QRect rcList = dlg->m_ctlResultList->geometry();
  // A minimised window reports an empty client area: sizes that would come
  // out negative count as zero, and the text pane keeps its height.
  dlg->OnSize(0, 0);
  QCOMPARE(dlg->m_ctlText->height(), rcText.height());
  QCOMPARE(dlg->m_ctlText->width(), 0);
  QCOMPARE(dlg->m_ctlResultList->height(), 0);
  dlg->OnSize(dlg->width(), dlg->height());
  QCOMPARE(dlg->m_ctlText->geometry(), rcText);
  QCOMPARE(dlg->m_ctlResultList->geometry(), rcList);
}

void MainDlgTest::enterAndEscapeAreDropped_data() {
  QTest::addColumn<int>("target");
  QTest::addColumn<int>("key");
  for (int id : {IDC_TEXT_VIEW, IDC_FILTER_TEXT, IDC_RESULT_LIST, IDC_ANALYZE}) {
    QTest::addRow("Enter in %d", id) << id << int(Qt::Key_Return);
    QTest::addRow("keypad Enter in %d", id) << id << int(Qt::Key_Enter);
    QTest::addRow("Escape in %d", id) << id << int(Qt::Key_Escape);
  }
}

void MainDlgTest::enterAndEscapeAreDropped() {
  QFETCH(int, target);
  QFETCH(int, key);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlText->setPlainText(QStringLiteral("形態素解析"));
  dlg->m_ctlFilterText->setText(QStringLiteral("解析"));
  QWidget* p = ControlById<QWidget>(dlg.pDlg.get(), target);
  p->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), p);
  int nAnalyses = 0;
  connect(ControlById<QPushButton>(dlg.pDlg.get(), IDC_ANALYZE), &QPushButton::clicked, [&] { ++nAnalyses; });

  QTest::keyClick(dlg->windowHandle(), Qt::Key(key));
  QTest::keyClick(p, Qt::Key(key));
  QApplication::processEvents();

  QVERIFY(dlg->isVisible());
  QCOMPARE(dlg->result(), 0);
  QCOMPARE(dlg->m_ctlText->toPlainText(), QStringLiteral("形態素解析"));  // no line break typed
  QCOMPARE(dlg->m_ctlFilterText->text(), QStringLiteral("解析"));
  QCOMPARE(nAnalyses, 0);
}

void MainDlgTest::ctrlCNeverReachesEditsOrTextPane_data() {
  QTest::addColumn<int>("target");
  QTest::newRow("text pane") << IDC_TEXT_VIEW;
  QTest::newRow("filter edit") << IDC_FILTER_TEXT;
}

void MainDlgTest::ctrlCNeverReachesEditsOrTextPane() {
  QFETCH(int, target);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlText->setPlainText(QStringLiteral("形態素解析"));
  dlg->m_ctlText->selectAll();
  dlg->m_ctlFilterText->setText(QStringLiteral("解析"));
  dlg->m_ctlFilterText->selectAll();
  QWidget* p = ControlById<QWidget>(dlg.pDlg.get(), target);
  p->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), p);
  QApplication::clipboard()->setText(QStringLiteral("before"));

  QTest::keyClick(dlg->windowHandle(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(p, Qt::Key_C, Qt::ControlModifier);
  QApplication::processEvents();

  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void MainDlgTest::tabWalksTheTemplateOrder_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("forward");
  QTest::addColumn<bool>("round");  // all the way round, or only out of the pane
  QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << true << true;
  QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << false << true;
  // Ctrl+Tab, which would type a TAB in the pane, leaves it too.
  QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << true << false;
  QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << false
                                  << false;
}

void MainDlgTest::tabWalksTheTemplateOrder() {
  // From the text pane round the whole window and back into the pane,
  // through every control that takes the focus, in template order (or in
  // reverse); no TAB is typed into the text.
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, forward);
  QFETCH(bool, round);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QList<QWidget*> lstOrder;
  for (const ControlTemplate& row : MainDialogTemplate()) {
    QWidget* p = row.nId == IDC_STATIC ? nullptr : ControlById<QWidget>(dlg.pDlg.get(), row.nId);
    if (p && p->isVisible() && p->isEnabled() && (p->focusPolicy() & Qt::TabFocus)) lstOrder << p;
  }
  QVERIFY(lstOrder.contains(dlg->m_ctlFilterText) && !lstOrder.contains(dlg->m_ctlFreqValue));
  if (!forward) std::reverse(lstOrder.begin(), lstOrder.end());
  std::rotate(lstOrder.begin(), lstOrder.begin() + lstOrder.indexOf(dlg->m_ctlText) + 1, lstOrder.end());
  if (!round) lstOrder = lstOrder.mid(0, 1);

  dlg->m_ctlText->setPlainText(QStringLiteral("形態素解析"));
  dlg->m_ctlText->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), dlg->m_ctlText);
  QList<QWidget*> lstVisited;
  for (int i = 0; i < lstOrder.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    lstVisited << QApplication::focusWidget();
  }
  QCOMPARE(lstVisited, lstOrder);
  QCOMPARE(dlg->PaneText(), QStringLiteral("形態素解析"));
}

void MainDlgTest::textPaneMenuOffersWhatWorks() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlText->setPlainText(QStringLiteral("形態素解析"));
  dlg->m_ctlText->selectAll();
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(dlg->m_ctlText, nullptr, QPoint(4, 4)));
  QAction* pCopy = nullptr;
  int nItems = 0;
  for (QAction* pAction : pMenu->actions()) {
    if (pAction->isSeparator()) continue;
    ++nItems;
    // Japanese, as the window; no Ctrl+C beside any item, as Ctrl+C copies
    // the list's rows here.
    const QString strText = pAction->text();
    QVERIFY2(std::any_of(strText.begin(), strText.end(), [](QChar ch) { return ch.unicode() >= 0x3000; }),
             qPrintable(strText));
    QVERIFY2(!strText.contains(QStringLiteral("Ctrl+C")), qPrintable(strText));
    if (pAction->objectName() == QStringLiteral("edit-copy")) pCopy = pAction;
  }
  QVERIFY(nItems >= 5);
  // Copy itself works from the menu.
  QVERIFY(pCopy && pCopy->isEnabled());
  QApplication::clipboard()->clear();
  pCopy->trigger();
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("形態素解析"));
}

QTEST_MAIN(MainDlgTest)
#include "main_dlg_test.moc"
