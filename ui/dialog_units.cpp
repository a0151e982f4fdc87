/*
 * Scales dialog units and template pixels by two base units, measured from a font or passed in,
 * with a base of zero or less replaced by the template's 7 or 12.
 */
#include "dialog_units.h"

#include <QFontInfo>
#include <QFontMetrics>

namespace lexorin::ui {

namespace {

// The base units of the face the template was drawn for.
constexpr int kTemplateBaseX = 7;
constexpr int kTemplateBaseY = 12;

// a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c) {
  // Multiplying in 64 bits keeps large products from overflowing before the division.
  const long long p = static_cast<long long>(a) * b;
  return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

int AverageLetterWidth(const QFont& font) {
  const QFontMetrics fm(font);
  const int nWidth52 = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Halving comes last so the average rounds: 338 pixels give 13 per letter pair, then (13 + 1) /
  // 2 = 7.
  return (nWidth52 / 26 + 1) / 2;
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) : DialogUnits(AverageLetterWidth(font), QFontInfo(font).pixelSize()) {}

DialogUnits::DialogUnits(int nBaseX, int nBaseY)
    : m_nBaseX(nBaseX > 0 ? nBaseX : kTemplateBaseX), m_nBaseY(nBaseY > 0 ? nBaseY : kTemplateBaseY) {}

int DialogUnits::X(int du) const { return MulDiv(du, m_nBaseX, 4); }
int DialogUnits::Y(int du) const { return MulDiv(du, m_nBaseY, 8); }

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  // QRect's corner points are inclusive, hence the 1 taken off.
  return QRect(QPoint(X(x), Y(y)), QPoint(X(x + cx) - 1, Y(y + cy) - 1));
}

QSize DialogUnits::FromTemplatePixels(QSize px) const {
  return QSize(MulDiv(px.width(), m_nBaseX, kTemplateBaseX), MulDiv(px.height(), m_nBaseY, kTemplateBaseY));
}

}  // namespace lexorin::ui
