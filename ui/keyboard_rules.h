// Window-wide keys of the main dialog, seen before any of its controls:
// Ctrl+C is the copy command whatever has the focus, and Enter and Escape are
// dropped, so no control sees them and neither key closes the window.
// Installed on the application; popups and other windows are left alone.
#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

namespace lexorin::ui {

class KeyboardRules : public QObject {
  Q_OBJECT

 public:
  KeyboardRules(QWidget* pWindow, std::function<void()> onCopy);

  static bool IsCopyKey(const QKeyEvent& key);
  static bool IsDroppedKey(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  bool Covers(QObject* pWatched) const;

  QWidget* m_pWindow;
  std::function<void()> m_onCopy;
};

}  // namespace lexorin::ui
