// What a picture of the window would show, at the scale the test runs at
// (QT_SCALE_FACTOR; CTest runs it at 1, 1.5 and 2) and both at the size the
// window opens at and at its least size: every text of every control fits
// the area the control draws it in, by its font's metrics; no two controls
// overlap; controls side by side share their height and baseline; the
// window opens centred on its screen.
#include <QComboBox>
#include <QScreen>
#include <QWindow>

#include "control_text.h"
#include "dialog_fixture.h"
#include "dialog_template.h"
#include "main_app.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;

namespace {

enum class WindowSize { Default, Least };

// The window at the size asked for, its controls placed.
void ShowAt(ShownDialog& dlg, WindowSize nSize) {
  if (nSize == WindowSize::Least) {
    const QSize sizeLeast = dlg->minimumSize();
    dlg->resize(sizeLeast);
    QTRY_COMPARE(dlg->size(), sizeLeast);
  }
  QApplication::processEvents();
}

// The visible controls, in template order (hidden ones show nothing).
QList<QWidget*> ShownControls(QWidget* pDlg) {
  QList<QWidget*> lst;
  for (QWidget* p : pDlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    bool bId = false;
    p->objectName().toInt(&bId);
    if (bId && p->isVisible()) lst << p;
  }
  return lst;
}

QString Name(const QWidget* p) {
  const QStringList lst = ShownTexts(p);
  return p->objectName() + (lst.isEmpty() || lst.first().isEmpty() ? QString() : u' ' + lst.first().left(12));
}

void AddSizeRows(const char* pszWhat) {
  QTest::addColumn<WindowSize>("size");
  QTest::addRow("default size%s", pszWhat) << WindowSize::Default;
  QTest::addRow("least size%s", pszWhat) << WindowSize::Least;
}

}  // namespace

Q_DECLARE_METATYPE(WindowSize)

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void textsShowWhole_data();
  void textsShowWhole();
  void controlsDoNotOverlap_data();
  void controlsDoNotOverlap();
  void rowsShareHeightAndBaseline_data();
  void rowsShareHeightAndBaseline();
  void opensCentredOnItsScreen();
};

void WindowFitTest::initTestCase() {
  PrepareApplication(qApp);
  qInfo("scale %s, screen %dx%d", qgetenv("QT_SCALE_FACTOR").constData(),
        QGuiApplication::primaryScreen()->availableGeometry().width(),
        QGuiApplication::primaryScreen()->availableGeometry().height());
}

void WindowFitTest::textsShowWhole_data() {
  QTest::addColumn<WindowSize>("size");
  QTest::addColumn<int>("control");  // index among the shown controls
  CMainDlg dlg;
  dlg.show();
  const QList<QWidget*> lst = ShownControls(&dlg);
  for (const WindowSize nSize : {WindowSize::Default, WindowSize::Least})
    for (int i = 0; i < lst.size(); ++i)
      if (!ShownTexts(lst[i]).isEmpty())
        QTest::addRow("%s, %s", nSize == WindowSize::Default ? "default" : "least", qPrintable(Name(lst[i])))
            << nSize << i;
}

void WindowFitTest::textsShowWhole() {
  QFETCH(WindowSize, size);
  QFETCH(int, control);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  ShowAt(dlg, size);
  QWidget* p = ShownControls(dlg.pDlg.get()).at(control);
  const QRect rcArea = TextArea(p);
  const QSize extent = TextExtent(p);
  QVERIFY2(extent.width() <= rcArea.width() && extent.height() <= rcArea.height(),
           qPrintable(QStringLiteral("%1: text %2x%3, area %4x%5")
                          .arg(Name(p))
                          .arg(extent.width())
                          .arg(extent.height())
                          .arg(rcArea.width())
                          .arg(rcArea.height())));
  // The area lies inside the control, and the control inside the window.
  QVERIFY(p->rect().contains(rcArea));
  QVERIFY(dlg->rect().contains(p->geometry()));
}

void WindowFitTest::controlsDoNotOverlap_data() { AddSizeRows(""); }

void WindowFitTest::controlsDoNotOverlap() {
  QFETCH(WindowSize, size);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  ShowAt(dlg, size);
  const QList<QWidget*> lst = ShownControls(dlg.pDlg.get());
  QVERIFY(lst.size() >= 18);
  for (int i = 0; i < lst.size(); ++i) {
    QVERIFY2(lst[i]->width() > 0 && lst[i]->height() > 0, qPrintable(Name(lst[i])));
    for (int j = i + 1; j < lst.size(); ++j)
      QVERIFY2(!lst[i]->geometry().intersects(lst[j]->geometry()),
               qPrintable(Name(lst[i]) + QStringLiteral(" overlaps ") + Name(lst[j])));
  }
}

void WindowFitTest::rowsShareHeightAndBaseline_data() {
  QTest::addColumn<WindowSize>("size");
  QTest::addColumn<int>("first");
  QTest::addColumn<int>("second");
  using namespace lexorin::res;
  const std::pair<int, int> kRows[] = {{IDC_LENGTH_MODE, IDC_LENGTH_VALUE},
                                       {IDC_FREQ_MODE, IDC_FREQ_VALUE},
                                       {IDC_PRIORITY_MODE, IDC_ANALYZE},
                                       {IDC_OUTPUT_OPTION, IDC_EXPORT_CSV}};
  for (const WindowSize nSize : {WindowSize::Default, WindowSize::Least})
    for (const auto& [a, b] : kRows)
      QTest::addRow("%s, %d and %d", nSize == WindowSize::Default ? "default" : "least", a, b) << nSize << a << b;
}

void WindowFitTest::rowsShareHeightAndBaseline() {
  QFETCH(WindowSize, size);
  QFETCH(int, first);
  QFETCH(int, second);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  ShowAt(dlg, size);
  QWidget* pFirst = ControlById<QWidget>(dlg.pDlg.get(), first);
  QWidget* pSecond = ControlById<QWidget>(dlg.pDlg.get(), second);
  QCOMPARE(pFirst->y(), pSecond->y());
  QCOMPARE(pFirst->height(), pSecond->height());
  QCOMPARE(pFirst->geometry().right() + 1, pSecond->x());  // side by side, as in the template
  QCOMPARE(TextBaseline(pFirst), TextBaseline(pSecond));
}

void WindowFitTest::opensCentredOnItsScreen() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  const QRect rcAvailable = dlg->screen()->availableGeometry();
  const QRect rcWindow = dlg->frameGeometry();
  QVERIFY2(rcAvailable.contains(rcWindow), qPrintable(QStringLiteral("window %1,%2 %3x%4")
                                                          .arg(rcWindow.x())
                                                          .arg(rcWindow.y())
                                                          .arg(rcWindow.width())
                                                          .arg(rcWindow.height())));
  // The space left and right (and above and below) differs by an odd pixel at most.
  QVERIFY(qAbs((rcWindow.left() - rcAvailable.left()) - (rcAvailable.right() - rcWindow.right())) <= 1);
  QVERIFY(qAbs((rcWindow.top() - rcAvailable.top()) - (rcAvailable.bottom() - rcWindow.bottom())) <= 1);
  // It opens at the size its controls take, at least its least size.
  QVERIFY(dlg->width() >= dlg->minimumWidth() && dlg->height() >= dlg->minimumHeight());
}

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
