// The application icon (resource IDR_MAINFRAME) at 16, 32 and 48 pixels.
#pragma once

#include <QIcon>

namespace lexorin::ui {

QIcon AppIcon();

}  // namespace lexorin::ui
