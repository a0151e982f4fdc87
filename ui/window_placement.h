// The main window's least size and where it opens, for the screen that
// holds it and the frame the window manager gives it.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace lexorin::ui {

// The least size of the whole window, frame included, in the template
// platform's pixels (DialogUnits::FromTemplatePixels): as large as the
// dialog it opens there.
inline constexpr QSize kMinWindowTemplatePx(636, 515);

// The least client size: the whole window at least sizeMinWindow, the client
// area at least sizeLayout (what the controls take), and the whole window at
// most the screen's available area, which wins where they disagree.
QSize LeastClientSize(QSize sizeMinWindow, QSize sizeLayout, const QMargins& frame, QSize sizeAvailable);

// The client rectangle of a window of sizeClient that opens centred on the
// available area, frame included, shrunk to fit it where it is too large.
QRect PlaceClient(QSize sizeClient, const QMargins& frame, const QRect& rcAvailable);

}  // namespace lexorin::ui
