// Conversion of dialog units to pixels, from the dialog font's average
// character width and its height, as dialog templates are laid out.
#pragma once

#include <QFont>
#include <QRect>

namespace lexorin::ui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);

  int BaseX() const { return m_nBaseX; }  // average width of A-Z a-z, rounded
  int BaseY() const { return m_nBaseY; }  // font height

  int X(int du) const;  // du * BaseX / 4, rounded
  int Y(int du) const;  // du * BaseY / 8, rounded
  QRect ToPixels(int x, int y, int cx, int cy) const;

 private:
  int m_nBaseX;
  int m_nBaseY;
};

}  // namespace lexorin::ui
