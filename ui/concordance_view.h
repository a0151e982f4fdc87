// The concordance of one term: one row per occurrence with the file's name,
// the left context right-aligned, the term in red in a column of its own and
// the right context, so the terms of all rows stand in one column; and the
// order the rows are sorted in (ファイル順, 左1, 左2, 右1, 右2). A model over
// the lines (glossary/concordance.h), no widget per row. It only shows: no
// pane the user types or opens into is ever written.
#pragma once

#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <vector>

#include "glossary/concordance.h"

class QComboBox;
class QModelIndex;
class QTableView;

namespace lexorin::ui {

class ConcordanceModel;

class ConcordanceView : public QWidget {
  Q_OBJECT

 public:
  explicit ConcordanceView(QWidget* pParent = nullptr);
  ~ConcordanceView() override;

  // Shows lines (as BuildConcordance gives them) in the order chosen;
  // fileNames[d] names document d. Replaces what was shown.
  void ShowLines(std::vector<lexorin::ConcordanceLine> lines, QStringList fileNames);
  // Selects and scrolls to the line of that occurrence, if shown.
  void SelectOccurrence(std::size_t nDocument, std::size_t nPosition);

  // The order chosen, and choosing it as the user would.
  lexorin::ConcordanceOrder Order() const;
  void SetOrder(lexorin::ConcordanceOrder order);

  // The lines in the order shown.
  const std::vector<lexorin::ConcordanceLine>& Lines() const;
  // The table, for the window's layout and keyboard order.
  QTableView* Table() const { return m_pTable; }

 signals:
  // A line was double-clicked (or Enter pressed on it).
  void openAt(std::size_t nDocument, std::size_t nPosition);
  // The current line is now that occurrence's (by the user, SelectOccurrence
  // or a new order keeping it), e.g. to mark it in the dispersion plot.
  void currentOccurrenceChanged(std::size_t nDocument, std::size_t nPosition);

 private:
  void Activate(const QModelIndex& index);

  ConcordanceModel* m_pModel = nullptr;
  QTableView* m_pTable = nullptr;
  QComboBox* m_pOrder = nullptr;
};

}  // namespace lexorin::ui
