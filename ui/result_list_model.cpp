/*
 * Answers the list's queries directly from the engine's displayed view at the moment of asking, so
 * nothing here needs refreshing, but the view must be told when the rows change. A change that can
 * alter the row count goes between the begin and end calls, which reset the model; a pure
 * reordering only signals new data, which leaves the selection alone.
 */
#include "result_list_model.h"

#include <QColor>

#include "analysis/char_class.h"

namespace lexorin::ui {

namespace {

QString ToQString(std::u16string_view s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

ResultListModel::ResultListModel(const CTermEngine& engine, QObject* parent)
    : QAbstractTableModel(parent), m_engine(engine) {}

int ResultListModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(m_engine.m_arrDisplayed.size());
}

int ResultListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : COL_COUNT; }

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  const int nRow = index.row();
  // Checked against the current size, so an index kept from a longer view yields an empty value
  // instead of reading past the end.
  if (!index.isValid() || nRow < 0 || static_cast<size_t>(nRow) >= m_engine.m_arrDisplayed.size()) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const CTermEntry* pEntry = m_engine.m_arrDisplayed[static_cast<size_t>(nRow)];
      switch (index.column()) {
        case COL_TERM: return ToQString(pEntry->GetText());
        case COL_KIND: return ToQString(KindName(pEntry->GetKind()));
        case COL_LENGTH: return QString::number(pEntry->GetLength());
        case COL_FREQ: return QString::number(pEntry->GetFreq());
        default: return {};
      }
    }
    case Qt::BackgroundRole:
      return RowColour(nRow);
    case Qt::TextAlignmentRole:
      // Columns are centred, except the first, which reads from the left.
      return index.column() == COL_TERM ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    default:
      return {};
  }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole)
    return section == COL_TERM ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  switch (section) {
    case COL_TERM: return QStringLiteral("キーワード");
    case COL_KIND: return QStringLiteral("種類");
    case COL_LENGTH: return QStringLiteral("長さ");
    case COL_FREQ: return QStringLiteral("頻度");
    default: return {};
  }
}

void ResultListModel::BeginViewChange() {
  // Only the step from 0 to 1 starts the reset; a nested call going from 1 to 2 just counts.
  // EndViewChange mirrors this, so each begin needs its matching end.
  if (m_nChangeDepth++ == 0) beginResetModel();
}

void ResultListModel::EndViewChange() {
  if (--m_nChangeDepth == 0) endResetModel();
}

void ResultListModel::RowsReordered() {
  const int nRows = rowCount();
  // With no rows the last index would be row -1, which is invalid, so nothing is emitted.
  if (nRows > 0) emit dataChanged(index(0, 0), index(nRows - 1, COL_COUNT - 1));
}

QColor ResultListModel::RowColour(int nRow) {
  // Odd rows are tinted: row 0 is white, row 1 pale blue. The colour follows the position, not the
  // entry, so the stripes survive a sort.
  return (nRow & 1) ? QColor(238, 243, 253) : QColor(255, 255, 255);
}

}  // namespace lexorin::ui
