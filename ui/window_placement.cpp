/*
 * Converts between client and whole-window sizes by adding or removing the frame, so that limits
 * on either can be combined.
 */
#include "window_placement.h"

namespace lexorin::ui {

namespace {

QSize FrameSize(const QMargins& frame) { return QSize(frame.left() + frame.right(), frame.top() + frame.bottom()); }

}  // namespace

QSize LeastClientSize(QSize sizeMinWindow, QSize sizeLayout, const QMargins& frame, QSize sizeAvailable) {
  const QSize sizeFrame = FrameSize(frame);
  const QSize sizeLeast = (sizeMinWindow - sizeFrame).expandedTo(sizeLayout);
  // The order of the steps decides: widths of 628 from the window, 700 from the layout and 672
  // from the screen give 672.
  return sizeLeast.boundedTo(sizeAvailable - sizeFrame).expandedTo(QSize(0, 0));
}

QRect PlaceClient(QSize sizeClient, const QMargins& frame, const QRect& rcAvailable) {
  const QSize sizeFrame = FrameSize(frame);
  const QSize sizeWindow = (sizeClient + sizeFrame).boundedTo(rcAvailable.size());
  const QPoint ptTopLeft(rcAvailable.left() + (rcAvailable.width() - sizeWindow.width()) / 2,
                         rcAvailable.top() + (rcAvailable.height() - sizeWindow.height()) / 2);
  // With a 30-pixel top margin only, a client 470 high on a screen 1000 high gets a window from
  // 250 and starts at 280.
  return QRect(ptTopLeft, sizeWindow).marginsRemoved(frame);
}

}  // namespace lexorin::ui
