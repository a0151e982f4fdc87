// Conversion of dialog units to pixels.
//
// Across, a dialog unit is a quarter of the dialog font's average Latin
// letter, as dialog templates are laid out; down, an eighth of its em. The
// em is the character height of the face the template was drawn for (MS UI
// Gothic: 12 pixels at 9 points), whose line is no taller than its em; faces
// with a taller line (the Noto CJK faces) need more room than the template
// gives, and the controls that need it grow (dialog_layout.h).
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace lexorin::ui {

class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  DialogUnits(int nBaseX, int nBaseY);

  int BaseX() const { return m_nBaseX; }  // average width of A-Z a-z, rounded
  int BaseY() const { return m_nBaseY; }  // the em, in pixels

  int X(int du) const;  // du * BaseX / 4, rounded
  int Y(int du) const;  // du * BaseY / 8, rounded
  // Edges are converted, not sizes, so that controls that meet in units
  // meet in pixels too.
  QRect ToPixels(int x, int y, int cx, int cy) const;

  // A size the template's platform gives in pixels, for its base units of
  // 7 x 12 pixels (MS UI Gothic, 9 points, 96 dpi), in pixels of this font:
  // the same for a 9-point face of that letter width on a 96 dpi screen.
  QSize FromTemplatePixels(QSize px) const;
  int WidthFromTemplatePixels(int px) const { return FromTemplatePixels(QSize(px, 0)).width(); }

 private:
  int m_nBaseX;
  int m_nBaseY;
};

}  // namespace lexorin::ui
