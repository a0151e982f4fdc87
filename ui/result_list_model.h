// The result list's rows: a flat table read straight from the engine's
// displayed view, one row per entry, holding no copy of any entry.
#pragma once

#include <QAbstractTableModel>

#include "analysis/term_engine.h"

namespace lexorin::ui {

enum ResultColumn : int { COL_TERM = 0, COL_KIND = 1, COL_LENGTH = 2, COL_FREQ = 3, COL_COUNT = 4 };

class ResultListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ResultListModel(const CTermEngine& engine, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Bracket every change of the engine's views: the list asks for no row
  // while the views change and then starts over with the new row count.
  // Nested brackets count as one.
  void BeginViewChange();
  void EndViewChange();

  // The same rows now show other entries (a sort): repaint every row, keep
  // the row count and the selected row numbers.
  void RowsReordered();

  // Row backgrounds by row number.
  static QColor RowColour(int nRow);

 private:
  const CTermEngine& m_engine;
  int m_nChangeDepth = 0;
};

// Brackets a change of the engine's views for its scope.
class ViewChangeScope {
 public:
  explicit ViewChangeScope(ResultListModel& model) : m_model(model) { m_model.BeginViewChange(); }
  ~ViewChangeScope() { m_model.EndViewChange(); }
  ViewChangeScope(const ViewChangeScope&) = delete;
  ViewChangeScope& operator=(const ViewChangeScope&) = delete;

 private:
  ResultListModel& m_model;
};

}  // namespace lexorin::ui
