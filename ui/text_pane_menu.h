// The text pane's context menu: the Open command above the editing commands
// that work in this window, in the program's language (Qt's own
// translations).
#pragma once

#include <QPoint>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace lexorin::ui {

// A new menu for a right click at pos (in the pane's coordinates); the
// caller owns it. pOpen, when given, heads it, and pCorpus (the corpus
// window) follows it. Copy stays, without the
// Ctrl+C that the standard menu shows beside it: in this window Ctrl+C
// copies the list's rows.
QMenu* CreateTextPaneMenu(QPlainTextEdit* pPane, QAction* pOpen, const QPoint& pos, QAction* pCorpus = nullptr);

}  // namespace lexorin::ui
