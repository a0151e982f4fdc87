#include "dialog_units.h"

#include <QFontMetrics>

namespace lexorin::ui {

namespace {

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics fm(font);
  const int nWidth52 = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  m_nBaseX = (nWidth52 / 26 + 1) / 2;
  m_nBaseY = fm.height();
}

int DialogUnits::X(int du) const { return MulDiv(du, m_nBaseX, 4); }
int DialogUnits::Y(int du) const { return MulDiv(du, m_nBaseY, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(X(x), Y(y), X(cx), Y(cy));
}

}  // namespace lexorin::ui
