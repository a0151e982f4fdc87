// The text pane's context menu: the Open command above the pane's own edit
// actions (undo, cut, copy, paste, select all, ...).
#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QTextEdit;

namespace lexorin::ui {

// The menu for a click at pos (in the pane's viewport); the caller owns it.
QMenu* CreateTextPaneMenu(QTextEdit* pPane, QAction* pOpen, const QPoint& pos);

// Shows that menu whenever the pane asks for its context menu.
void InstallTextPaneMenu(QTextEdit* pPane, QAction* pOpen);

}  // namespace lexorin::ui
