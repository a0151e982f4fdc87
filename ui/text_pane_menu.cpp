#include "text_pane_menu.h"

#include <QAction>
#include <QMenu>
#include <QTextEdit>

#include <memory>

namespace lexorin::ui {

QMenu* CreateTextPaneMenu(QTextEdit* pPane, QAction* pOpen, const QPoint& pos) {
  QMenu* pMenu = pPane->createStandardContextMenu(pos);
  QAction* pFirst = pMenu->actions().isEmpty() ? nullptr : pMenu->actions().first();
  pMenu->insertAction(pFirst, pOpen);
  pMenu->insertSeparator(pFirst);
  return pMenu;
}

void InstallTextPaneMenu(QTextEdit* pPane, QAction* pOpen) {
  pPane->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(pPane, &QWidget::customContextMenuRequested, pPane, [pPane, pOpen](const QPoint& pos) {
    const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(pPane, pOpen, pos));
    pMenu->exec(pPane->viewport()->mapToGlobal(pos));
  });
}

}  // namespace lexorin::ui
