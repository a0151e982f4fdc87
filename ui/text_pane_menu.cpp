/*
 * Takes the edit control's standard context menu, drops the shortcut text from its Copy item and
 * puts the given actions in front.
 */
#include "text_pane_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>

namespace lexorin::ui {

QMenu* CreateTextPaneMenu(QPlainTextEdit* pPane, QAction* pOpen, const QPoint& pos, QAction* pCorpus) {
  QMenu* pMenu = pPane->createStandardContextMenu(pos);
  // An item shows its shortcut after a TAB in its text.
  const QString strCopyKey = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
  for (QAction* pAction : pMenu->actions()) {
    const qsizetype nTab = pAction->text().indexOf(u'\t');
    if (nTab >= 0 && pAction->text().mid(nTab + 1) == strCopyKey) pAction->setText(pAction->text().left(nTab));
  }
  // Taken before anything is inserted: the actions and the separator each go in front of this one,
  // which keeps them in order. With null, they are appended.
  QAction* pFirst = pMenu->actions().isEmpty() ? nullptr : pMenu->actions().first();
  for (QAction* pHead : {pOpen, pCorpus})
    if (pHead) pMenu->insertAction(pFirst, pHead);
  if (pOpen || pCorpus) pMenu->insertSeparator(pFirst);
  return pMenu;
}

}  // namespace lexorin::ui
