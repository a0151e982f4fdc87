#include "digits_only.h"

#include <QKeyEvent>

namespace lexorin::ui {

bool DigitsOnlyFilter::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pEvent->type() != QEvent::KeyPress) return QObject::eventFilter(pWatched, pEvent);
  const auto* pKey = static_cast<QKeyEvent*>(pEvent);
  // Shortcuts (Ctrl+V, Ctrl+A) and editing keys carry no printable text.
  if (pKey->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString strText = pKey->text();
  for (const QChar ch : strText)
    if (ch.isPrint() && ch.digitValue() < 0) return true;  // swallowed
  return false;
}

}  // namespace lexorin::ui
