// The result list's handlers: column sorting and the selection display.
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <memory>
#include <vector>

#include "main_dlg.h"
#include "qt_text.h"
#include "analysis/term_sort.h"
#include "result_list_menus.h"
#include "text_pane.h"

namespace lexorin::ui {

void CMainDlg::InstallListMenus() {
  QHeaderView* pHeader = m_ctlResultList->horizontalHeader();
  pHeader->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pHeader, &QHeaderView::customContextMenuRequested, this, [this, pHeader](const QPoint& pos) {
    const std::unique_ptr<QMenu> pMenu(CreateHeaderMenu(m_ctlResultList));
    pMenu->exec(pHeader->mapToGlobal(pos));
  });
  new FoldedColumnOpener(m_ctlResultList);

  m_ctlResultList->setContextMenuPolicy(Qt::CustomContextMenu);
  const ResultListCommands commands{
      [this] { QApplication::clipboard()->setText(ToQString(BuildCopyText())); },
      [this] { CopyAllRows(); },
      [this] { OnExportCsv(); },
  };
  connect(m_ctlResultList, &QWidget::customContextMenuRequested, this, [this, commands](const QPoint& pos) {
    const std::unique_ptr<QMenu> pMenu(CreateRowsMenu(m_ctlResultList, commands));
    pMenu->exec(m_ctlResultList->viewport()->mapToGlobal(pos));
  });
}

void CMainDlg::OnColumnClickResultList(int nColumn) {
  if (nColumn < 0 || nColumn >= COL_COUNT) return;
  const bool bReverse = m_nSortToggle[static_cast<size_t>(nColumn)] != 0;
  SortByColumn(m_engine.m_arrFiltered, nColumn);
  ShowSortOrder(nColumn, bReverse);
  m_engine.ApplyExclusions(m_view);
  // Same rows, other entries: the row count, the selected row numbers, the
  // status and the text pane stay as they are.
  m_model.RowsReordered();
}

void CMainDlg::SortByColumn(TermView& view, int nColumn) {
  const int nOld = m_nSortToggle[static_cast<size_t>(nColumn)];
  m_nSortToggle[static_cast<size_t>(nColumn)] = nOld == 0 ? 1 : 0;
  if (view.empty()) return;
  SortView(view, ColumnComparator(static_cast<SortColumn>(nColumn), nOld != 0));
}

void CMainDlg::ShowSortOrder(int nColumn, bool bReverse) {
  // The list's columns are SortColumn's first four, in its order.
  m_view.nSort = nColumn < 0 ? SortColumn::kNone : static_cast<SortColumn>(nColumn);
  m_view.bReverse = bReverse;
  // Every column's base order is ascending by its own key.
  m_ctlResultList->horizontalHeader()->setSortIndicator(nColumn, bReverse ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int CMainDlg::FirstSelectedRow() const {
  int nFirst = -1;
  for (const QItemSelectionRange& range : m_ctlResultList->selectionModel()->selection())
    if (nFirst < 0 || range.top() < nFirst) nFirst = range.top();
  return nFirst;
}

void CMainDlg::SetStatus(int nFirstSelected) {
  m_ctlStatus->setText(QStringLiteral("%1/%2").arg(nFirstSelected + 1).arg(m_model.rowCount()));
}

void CMainDlg::OnItemChangedResultList() {
  const int nFirst = FirstSelectedRow();
  SetStatus(nFirst);
  if (nFirst < 0) return;  // the text pane keeps what it shows
  ShowContextText(nFirst);
}

void CMainDlg::ShowContextText(int nRow) {
  int nLength = 0;
  std::vector<int> lstOffsets;
  const QString strText = ToQString(m_engine.GetContextText(nRow, &nLength, &lstOffsets));

  // Showing contexts is no edit to undo: the red would come off.
  m_ctlText->setUndoRedoEnabled(false);
  m_ctlText->setPlainText(strText);
  QTextCursor cursor(m_ctlText->document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  cursor.mergeBlockFormat(centred);
  for (int nOffset : lstOffsets) {
    cursor.setPosition(nOffset);
    cursor.setPosition(nOffset + nLength, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(m_cfHighlight);
  }
  cursor.endEditBlock();
  m_ctlText->setUndoRedoEnabled(true);
  cursor.setPosition(0);
  m_ctlText->setTextCursor(cursor);  // caret at the start
}

}  // namespace lexorin::ui
