/*
 * Builds the header and row menus on request and reopens columns that were folded to zero width. A
 * folded column is still a visible section of size 0, not a hidden one, and both the menu's check
 * marks and the double-click filter rely on that. Both ways of opening end in the same width
 * calculation.
 */
#include "result_list_menus.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace lexorin::ui {

void OpenColumn(QTableView* pList, int nColumn) {
  QHeaderView* pHeader = pList->horizontalHeader();
  // The cells of the rows in view (QTableView hides this behind its base).
  const int nCells = static_cast<const QAbstractItemView*>(pList)->sizeHintForColumn(nColumn);
  const int nWidth = std::max(pHeader->sectionSizeHint(nColumn), nCells);
  // Half the default section size is the floor, so a column with short content stays easy to grab:
  // with hints of 40 and 30 and a default of 100, the width is 50.
  pHeader->resizeSection(nColumn, std::max(nWidth, pHeader->defaultSectionSize() / 2));
}

QMenu* CreateHeaderMenu(QTableView* pList) {
  auto* pMenu = new QMenu(pList);
  QHeaderView* pHeader = pList->horizontalHeader();
  QAbstractItemModel* pModel = pList->model();
  for (int c = 0; c < pHeader->count(); ++c) {
    QAction* pAction = pMenu->addAction(pModel->headerData(c, Qt::Horizontal).toString());
    pAction->setCheckable(true);
    pAction->setChecked(pHeader->sectionSize(c) > 0);
    // Connected after setChecked, so setting the initial mark doesn't fire toggled and resize the
    // column while the menu is being built.
    QObject::connect(pAction, &QAction::toggled, pList, [pList, c](bool bOpen) {
      if (bOpen)
        OpenColumn(pList, c);
      else
        pList->horizontalHeader()->resizeSection(c, 0);
    });
  }
  return pMenu;
}

QMenu* CreateRowsMenu(QTableView* pList, const ResultListCommands& commands) {
  auto* pMenu = new QMenu(pList);
  // The shortcut stands after a TAB: Ctrl+C itself is the window's (the
  // copy command), not the menu's.
  QAction* pCopy = pMenu->addAction(QStringLiteral("コピー(&C)\t") +
                                    QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
  pCopy->setObjectName(QStringLiteral("copy-rows"));
  // Read once as the menu is built, which is enough because a new menu is created for each
  // request.
  pCopy->setEnabled(pList->selectionModel()->hasSelection());
  QObject::connect(pCopy, &QAction::triggered, pList, commands.copySelected);
  QAction* pCopyAll = pMenu->addAction(QStringLiteral("すべての行をコピー(&A)"));
  pCopyAll->setObjectName(QStringLiteral("copy-all-rows"));
  pCopyAll->setEnabled(pList->model()->rowCount() > 0);
  QObject::connect(pCopyAll, &QAction::triggered, pList, commands.copyAll);
  pMenu->addSeparator();
  QAction* pExport = pMenu->addAction(QStringLiteral("csv出力(&E)..."));
  pExport->setObjectName(QStringLiteral("export"));
  QObject::connect(pExport, &QAction::triggered, pList, commands.exportCsv);
  return pMenu;
}

FoldedColumnOpener::FoldedColumnOpener(QTableView* pList) : QObject(pList), m_pList(pList) {
  // Mouse events reach the header's viewport, not the header itself, and their positions are then
  // in the coordinates FoldedColumnAt expects.
  pList->horizontalHeader()->viewport()->installEventFilter(this);
}

int FoldedColumnOpener::FoldedColumnAt(int x) const {
  const QHeaderView* pHeader = m_pList->horizontalHeader();
  const int nReach = std::max(4, pHeader->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, pHeader));
  for (int c = 0; c < pHeader->count(); ++c) {
    if (pHeader->isSectionHidden(c) || pHeader->sectionSize(c) > 0) continue;
    // At zero width both edges coincide at this position. With a reach of 4 and an edge at 120, x
    // from 116 to 124 matches; if several folded columns share the edge, the lowest index wins.
    if (std::abs(x - pHeader->sectionViewportPosition(c)) <= nReach) return c;
  }
  return -1;
}

bool FoldedColumnOpener::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pEvent->type() == QEvent::MouseButtonDblClick) {
    const auto* pMouse = static_cast<QMouseEvent*>(pEvent);
    const int nColumn = pMouse->button() == Qt::LeftButton ? FoldedColumnAt(pMouse->position().toPoint().x()) : -1;
    if (nColumn >= 0) {
      OpenColumn(m_pList, nColumn);
      // Consumes the event, so the header doesn't also act on the double-click, for instance on
      // the neighbouring column's grip.
      return true;
    }
  }
  return QObject::eventFilter(pWatched, pEvent);
}

}  // namespace lexorin::ui
