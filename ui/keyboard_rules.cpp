/*
 * Filters key events for one window and the controls inside it. The key is tested first and the
 * receiver second, and a match is swallowed by returning true. The copy callback runs on the press
 * alone; the shortcut query and the release are swallowed without it.
 */
#include "keyboard_rules.h"

#include <QKeyEvent>
#include <QWidget>

namespace lexorin::ui {

KeyboardRules::KeyboardRules(QWidget* pWindow, std::function<void()> onCopy)
    : QObject(pWindow), m_pWindow(pWindow), m_onCopy(std::move(onCopy)) {}

bool KeyboardRules::IsCopyKey(const QKeyEvent& key) {
  // The keypad flag is ignored, but other modifiers count: Ctrl+Shift+C is not the copy key.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  return key.key() == Qt::Key_C && mods == Qt::ControlModifier;
}

bool KeyboardRules::IsDroppedKey(const QKeyEvent& key) {
  // Modifiers are not looked at, so Shift+Enter is dropped too.
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Escape;
}

bool KeyboardRules::Covers(QObject* pWatched) const {
  if (!pWatched->isWidgetType()) return false;
  auto* pWidget = static_cast<QWidget*>(pWatched);
  // isAncestorOf stops at window borders: combo-box popups, message boxes
  // and the save dialog keep their own keys.
  return pWidget == m_pWindow || m_pWindow->isAncestorOf(pWidget);
}

bool KeyboardRules::eventFilter(QObject* pWatched, QEvent* pEvent) {
  const QEvent::Type nType = pEvent->type();
  if (nType != QEvent::KeyPress && nType != QEvent::ShortcutOverride && nType != QEvent::KeyRelease) return false;
  const auto* pKey = static_cast<QKeyEvent*>(pEvent);
  const bool bCopy = IsCopyKey(*pKey);
  if (!bCopy && !IsDroppedKey(*pKey)) return false;
  if (!Covers(pWatched)) return false;
  if (nType == QEvent::KeyPress && bCopy && m_onCopy) m_onCopy();
  return true;
}

}  // namespace lexorin::ui
