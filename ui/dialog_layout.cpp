#include "dialog_layout.h"

#include <QLineEdit>
#include <QWidget>

#include <vector>

#include "control_text.h"
#include "fit_axis.h"

namespace lexorin::ui {

namespace {

bool Shown(const ControlTemplate& row) { return !(row.nStyle & CS_HIDDEN); }

// How far, in pixels, an edit's text may be moved to meet its neighbour's.
constexpr int kMaxBaselineShift = 4;

// The template height of a control as it stands closed.
int ClosedHeightDu(std::span<const ControlTemplate> rows, const ControlTemplate& row) {
  if (row.nClass != ControlClass::ComboBox) return row.cy;
  for (const ControlTemplate& other : rows)
    if (&other != &row && Shown(other) && other.y == row.y && other.nClass != ControlClass::ComboBox)
      return other.cy;
  return kClosedComboDu;
}

// The edit centres its line between its margins: a few pixels of margin
// above or below move its baseline to nWanted, if anything does.
bool MoveEditBaseline(QLineEdit* pEdit, int nWanted) {
  for (int nTop = 0; nTop <= kMaxBaselineShift; ++nTop)
    for (int nBottom = 0; nBottom <= kMaxBaselineShift; ++nBottom) {
      pEdit->setTextMargins(0, nTop, 0, nBottom);
      if (TextBaseline(pEdit) == nWanted) return true;
    }
  return false;
}

// Controls side by side in a row share its height; an edit there is given
// the text margins that put its text on the same baseline as the combo box
// or button beside it.
void AlignBaselines(std::span<const ControlTemplate> rows, std::span<QWidget* const> lstControls) {
  for (size_t i = 0; i < rows.size(); ++i) {
    auto* pEdit = qobject_cast<QLineEdit*>(lstControls[i]);
    if (!pEdit || !Shown(rows[i])) continue;
    const QWidget* pBeside = nullptr;
    for (size_t j = 0; j < rows.size() && !pBeside; ++j)
      if (j != i && Shown(rows[j]) && rows[j].y == rows[i].y && !qobject_cast<QLineEdit*>(lstControls[j]))
        pBeside = lstControls[j];
    if (!pBeside) continue;
    if (!MoveEditBaseline(pEdit, pBeside->y() + TextBaseline(pBeside) - pEdit->y())) pEdit->setTextMargins({});
  }
}

}  // namespace

QSize LayOutControls(std::span<const ControlTemplate> rows, std::span<QWidget* const> lstControls,
                     const DialogUnits& du) {
  const size_t n = rows.size();
  Q_ASSERT(lstControls.size() == n);
  // The template, in pixels. The margins controls keep around their text are
  // read at this size.
  for (size_t i = 0; i < n; ++i)
    lstControls[i]->setGeometry(du.ToPixels(rows[i].x, rows[i].y, rows[i].cx, ClosedHeightDu(rows, rows[i])));

  // Across, with the template's rows as bands.
  std::vector<AxisBox> lstAcross;
  std::vector<QWidget*> lstAcrossControls;
  for (size_t i = 0; i < n; ++i) {
    if (!Shown(rows[i]) || rows[i].nClass == ControlClass::RichEdit) continue;
    const QRect rc = lstControls[i]->geometry();
    lstAcross.push_back({rc.left(), rc.right() + 1, rc.top(), rc.bottom() + 1, NeededSize(lstControls[i]).width()});
    lstAcrossControls.push_back(lstControls[i]);
  }
  const int nWidth = FitAxis(lstAcross, du.X(kDialogWidthDu));
  for (size_t i = 0; i < lstAcross.size(); ++i) {
    QWidget* p = lstAcrossControls[i];
    p->setGeometry(lstAcross[i].nStart, p->y(), lstAcross[i].nEnd - lstAcross[i].nStart, p->height());
  }

  // Down, with the fitted columns as bands; a check box's height needs its
  // fitted width. The text pane spans the dialog's whole width.
  std::vector<AxisBox> lstDown;
  std::vector<QWidget*> lstDownControls;
  for (size_t i = 0; i < n; ++i) {
    if (!Shown(rows[i]) || rows[i].nClass == ControlClass::ListView) continue;
    QWidget* p = lstControls[i];
    const bool bPane = rows[i].nClass == ControlClass::RichEdit;
    const QRect rc = p->geometry();
    lstDown.push_back({rc.top(), rc.bottom() + 1, rc.left(), bPane ? nWidth : rc.right() + 1, NeededSize(p).height()});
    lstDownControls.push_back(p);
  }
  const int nHeight = FitAxis(lstDown, du.Y(kDialogHeightDu));
  for (size_t i = 0; i < lstDown.size(); ++i) {
    QWidget* p = lstDownControls[i];
    p->setGeometry(p->x(), lstDown[i].nStart, p->width(), lstDown[i].nEnd - lstDown[i].nStart);
  }

  AlignBaselines(rows, lstControls);

  // The list reaches down to 2 pixels above the pane, which reaches across.
  for (size_t i = 0; i < n; ++i) {
    QWidget* p = lstControls[i];
    if (rows[i].nClass == ControlClass::RichEdit) p->setGeometry(p->x(), p->y(), nWidth - p->x(), p->height());
  }
  return QSize(nWidth, nHeight);
}

}  // namespace lexorin::ui
