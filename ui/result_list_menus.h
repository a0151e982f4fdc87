// The result list's context menus and the opening of a folded column. The
// 「種類」 column starts folded to zero width, where dragging its edge open
// takes a steady hand: the header's menu lists the columns to open or fold,
// and a double-click on the edge where a folded column sits opens it.
#pragma once

#include <QObject>

#include <functional>

class QHeaderView;
class QMenu;
class QTableView;

namespace lexorin::ui {

// Opens a folded column to the width its title and visible cells need.
void OpenColumn(QTableView* pList, int nColumn);

// A new menu for the list's header: one checked item per open column;
// choosing an item opens or folds its column. The caller owns it.
QMenu* CreateHeaderMenu(QTableView* pList);

// What the rows' menu runs.
struct ResultListCommands {
  std::function<void()> copySelected;  // as Ctrl+C does
  std::function<void()> copyAll;       // every row of the list
  std::function<void()> exportCsv;     // the "csv出力" button
};

// A new menu for the list's rows: copy the selected rows, copy all rows,
// csv出力. The caller owns it.
QMenu* CreateRowsMenu(QTableView* pList, const ResultListCommands& commands);

// Watches the header: a double-click within a grip's reach of the edge
// where a folded column sits opens that column, whichever side of the edge
// it lands on.
class FoldedColumnOpener : public QObject {
  Q_OBJECT

 public:
  explicit FoldedColumnOpener(QTableView* pList);

  // The folded column whose edge lies within reach of x (in the header's
  // viewport), or -1.
  int FoldedColumnAt(int x) const;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  QTableView* m_pList;
};

}  // namespace lexorin::ui
