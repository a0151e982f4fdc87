// Draws the application icon at 16, 32 and 48 pixels into the current
// folder: a page of text lines, one term marked red, under a magnifier.
// Built and run by hand when the picture changes:
//   g++ -std=c++20 -fPIC draw_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o draw_icon
//   QT_QPA_PLATFORM=offscreen ./draw_icon
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

static QImage Draw(int n) {
  QImage img(n, n, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(n / 48.0, n / 48.0);
  // Page.
  p.setPen(QPen(QColor(40, 60, 110), 2.5));
  p.setBrush(QColor(250, 251, 255));
  p.drawRoundedRect(QRectF(5, 3, 30, 40), 3, 3);
  // Lines of text, one with a red term in it.
  p.setPen(QPen(QColor(120, 135, 170), 3, Qt::SolidLine, Qt::FlatCap));
  for (int y : {11, 18, 32}) p.drawLine(QLineF(10, y, 30, y));
  p.drawLine(QLineF(10, 25, 14, 25));
  p.setPen(QPen(QColor(230, 30, 30), 3.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QLineF(16, 25, 27, 25));
  // Magnifier over the red term.
  p.setBrush(QColor(200, 220, 255, 110));
  p.setPen(QPen(QColor(30, 45, 90), 3.5));
  p.drawEllipse(QPointF(26, 26), 9, 9);
  p.setPen(QPen(QColor(30, 45, 90), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QLineF(33, 33, 43, 43));
  return img;
}

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  for (int n : {16, 32, 48}) Draw(n).save(QStringLiteral("lexorin-%1.png").arg(n));
  return 0;
}
