// The rules the window is laid out by, on small made-up cases: dialog units,
// growing boxes along an axis, the least window size and where it opens.
#include <QTest>

#include <vector>

#include "dialog_units.h"
#include "fit_axis.h"
#include "window_placement.h"

using namespace lexorin::ui;

using Boxes = std::vector<AxisBox>;
// Registered at global scope, as the macro requires, so that a whole set of boxes can be one
// column of the fitAxis table.
Q_DECLARE_METATYPE(Boxes)

namespace {

// Start and end of each box, in order.
QList<int> Spans(const Boxes& boxes) {
  QList<int> lst;
  for (const AxisBox& b : boxes) lst << b.nStart << b.nEnd;
  return lst;
}

}  // namespace

// The rules are plain functions of numbers, so each case states its input and the exact pixels
// expected, without building a window.
class LayoutRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void dialogUnits();
  void fitAxis_data();
  void fitAxis();
  void leastClientSize_data();
  void leastClientSize();
  void placeClient_data();
  void placeClient();
};

void LayoutRulesTest::dialogUnits() {
  // The template's own face: 7 x 12 base units.
  const DialogUnits du(7, 12);
  // Four horizontal units make one base width and eight vertical units one base height.
  QCOMPARE(du.X(4), 7);
  QCOMPARE(du.Y(8), 12);
  QCOMPARE(du.X(359), 628);  // 628.25
  QCOMPARE(du.Y(325), 488);  // 487.5, rounded half away from zero
  // Controls that meet in units meet in pixels, whatever the rounding.
  const QRect rcLeft = du.ToPixels(268, 102, 61, 13), rcRight = du.ToPixels(329, 102, 29, 13);
  // 268 + 61 is 329, the left edge of the other box: 575.75 pixels, so both must round to the same
  // pixel. QRect's right() is the last pixel inside, hence the + 1.
  QCOMPARE(rcLeft.right() + 1, rcRight.left());
  QCOMPARE(du.FromTemplatePixels(QSize(636, 515)), QSize(636, 515));
  // A face twice as large doubles the template's pixel sizes too.
  QCOMPARE(DialogUnits(14, 24).FromTemplatePixels(QSize(636, 515)), QSize(1272, 1030));
}

// The spans are the expected starts and ends after fitting, box by box. A box grows only if its
// need exceeds its size, and the extent keeps room for what lay beyond the boxes.
void LayoutRulesTest::fitAxis_data() {
  QTest::addColumn<Boxes>("boxes");
  QTest::addColumn<int>("extent");
  QTest::addColumn<QList<int>>("spans");
  QTest::addColumn<int>("fittedExtent");
  // {start, end, cross start, cross end, need}
  QTest::newRow("nothing needs more: nothing moves")
      << Boxes{{0, 10, 0, 5, 4}, {12, 20, 0, 5, 8}} << 22 << QList<int>{0, 10, 12, 20} << 22;
  // The first box grows by 5, from 10 to 15. The second keeps its size of 8 and the gap of 2, so
  // it runs from 17 to 25.
  QTest::newRow("a box that grows pushes the next in its band; the gap stays")
      << Boxes{{0, 10, 0, 5, 15}, {12, 20, 0, 5, 0}} << 22 << QList<int>{0, 15, 17, 25} << 27;
  // The cross ranges 0 to 5 and 6 to 9 do not overlap, so nothing is pushed. The extent still
  // grows, as the 12 pixels beyond the first box are kept: 15 + 12 = 27.
  QTest::newRow("a box in another band stays")
      << Boxes{{0, 10, 0, 5, 15}, {12, 20, 6, 9, 0}} << 22 << QList<int>{0, 15, 12, 20} << 27;
  QTest::newRow("boxes that meet still meet")
      << Boxes{{0, 10, 0, 5, 14}, {10, 20, 0, 5, 12}} << 20 << QList<int>{0, 14, 14, 26} << 26;
  // The third box needs nothing itself, but its end lined up with the second's at 20 and follows
  // it to 24.
  QTest::newRow("edges that line up still line up")
      << Boxes{{0, 10, 0, 5, 0}, {10, 20, 0, 5, 14}, {0, 20, 6, 9, 0}} << 21
      << QList<int>{0, 10, 10, 24, 0, 24} << 25;
  QTest::newRow("growth passes on through a chain")
      << Boxes{{0, 4, 0, 5, 6}, {5, 9, 0, 5, 6}, {10, 14, 0, 5, 0}} << 14 << QList<int>{0, 6, 7, 13, 14, 18} << 18;
  QTest::newRow("bands that only touch do not push")
      << Boxes{{0, 8, 0, 4, 12}, {9, 12, 4, 8, 0}} << 13 << QList<int>{0, 12, 9, 12} << 17;
  // The boxes are those of the row above, but here the extent is 12, so the second box touches the
  // far edge. Its end moves with that edge to 16 while its start stays at 9.
  QTest::newRow("a box that reaches the far edge still does")
      << Boxes{{0, 8, 0, 4, 12}, {9, 12, 4, 8, 0}} << 12 << QList<int>{0, 12, 9, 16} << 16;
}

void LayoutRulesTest::fitAxis() {
  QFETCH(Boxes, boxes);
  QFETCH(int, extent);
  QFETCH(QList<int>, spans);
  QFETCH(int, fittedExtent);
  // FitAxis moves the boxes in place, so it has to run before their spans are read.
  QCOMPARE(FitAxis(boxes, extent), fittedExtent);
  QCOMPARE(Spans(boxes), spans);
}

void LayoutRulesTest::leastClientSize_data() {
  QTest::addColumn<QSize>("minWindow");
  QTest::addColumn<QSize>("layout");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QSize>("available");
  QTest::addColumn<QSize>("least");
  // The frame takes 4 + 4 across and 30 + 4 down: 636 - 8 = 628 and 515 - 34 = 481.
  QTest::newRow("the window's least size, less its frame")
      << QSize(636, 515) << QSize(600, 400) << QMargins(4, 30, 4, 4) << QSize(1920, 1080) << QSize(628, 481);
  QTest::newRow("what the controls take wins over it")
      << QSize(636, 515) << QSize(680, 560) << QMargins(4, 30, 4, 4) << QSize(1920, 1080) << QSize(680, 560);
  // Width and height are decided separately: 680 comes from the layout, 515 from the window's
  // least size.
  QTest::newRow("no frame on a bare X server")
      << QSize(636, 515) << QSize(680, 500) << QMargins() << QSize(1280, 1024) << QSize(680, 515);
  // The screen less the frame is the upper limit: 640 - 8 = 632 and 500 - 34 = 466, even though
  // the controls need more.
  QTest::newRow("a small screen wins over both")
      << QSize(636, 515) << QSize(680, 560) << QMargins(4, 30, 4, 4) << QSize(640, 500) << QSize(632, 466);
}

void LayoutRulesTest::leastClientSize() {
  QFETCH(QSize, minWindow);
  QFETCH(QSize, layout);
  QFETCH(QMargins, frame);
  QFETCH(QSize, available);
  QFETCH(QSize, least);
  QCOMPARE(LeastClientSize(minWindow, layout, frame, available), least);
}

void LayoutRulesTest::placeClient_data() {
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QMargins>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("placed");
  // With its frame the window is 688 x 594. Centred, that starts at 296, 215, and the client area
  // lies 4 and 30 further in, at 300, 245.
  QTest::newRow("centred, frame included")
      << QSize(680, 560) << QMargins(4, 30, 4, 4) << QRect(0, 0, 1280, 1024) << QRect(300, 245, 680, 560);
  QTest::newRow("on a second screen, below a panel")
      << QSize(680, 560) << QMargins(4, 30, 4, 4) << QRect(1920, 32, 1280, 992) << QRect(2220, 261, 680, 560);
  // The client shrinks to 640 - 8 and 473 - 34, and its top is 27 + 30 = 57, so the frame starts
  // exactly where the available area does.
  QTest::newRow("shrunk to a small screen, title bar on it")
      << QSize(680, 560) << QMargins(4, 30, 4, 4) << QRect(0, 27, 640, 473) << QRect(4, 57, 632, 439);
}

void LayoutRulesTest::placeClient() {
  QFETCH(QSize, client);
  QFETCH(QMargins, frame);
  QFETCH(QRect, available);
  QFETCH(QRect, placed);
  const QRect rc = PlaceClient(client, frame, available);
  QCOMPARE(rc, placed);
  // Holds for every row whatever its numbers: the window with its frame lies wholly inside the
  // available area.
  QVERIFY(available.contains(rc.marginsAdded(frame)));
}

// No application object is needed, since the units are built from given numbers and not from a
// font.
QTEST_APPLESS_MAIN(LayoutRulesTest)
#include "layout_rules_test.moc"
