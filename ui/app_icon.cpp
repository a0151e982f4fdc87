#include "app_icon.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitIconResources() { Q_INIT_RESOURCE(lexorin); }

namespace lexorin::ui {

QIcon AppIcon() {
  InitIconResources();
  QIcon icon;
  for (int n : {16, 32, 48}) icon.addFile(QStringLiteral(":/icons/lexorin-%1.png").arg(n), QSize(n, n));
  return icon;
}

}  // namespace lexorin::ui
