/*
 * Paints a translucent overlay as a child of the window, sized to it on each Show(true) and kept
 * in step by an event filter on its resizes.
 */
#include "drop_highlight.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace lexorin::ui {

DropHighlight::DropHighlight(QWidget* pWindow) : QWidget(pWindow) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  pWindow->installEventFilter(this);
}

void DropHighlight::Show(bool bShow) {
  if (bShow) {
    setGeometry(parentWidget()->rect());
    raise();
  }
  setVisible(bShow);
}

bool DropHighlight::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == parentWidget() && pEvent->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
  // False passes the event on, so the window still handles its own resize.
  return false;
}

void DropHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor colour = palette().color(QPalette::Highlight);
  colour.setAlpha(48);
  painter.fillRect(rect(), colour);
  colour.setAlpha(255);
  const int nPen = std::max(3, fontMetrics().height() / 5);
  painter.setPen(QPen(colour, nPen));
  painter.setBrush(Qt::NoBrush);
  // The pen straddles the outline; a width of 3 insets by 1 and 2, keeping the border inside.
  painter.drawRect(rect().adjusted(nPen / 2, nPen / 2, -(nPen + 1) / 2, -(nPen + 1) / 2));
}

}  // namespace lexorin::ui
