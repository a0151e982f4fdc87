/*
 * Feeds a table view from a term table that was built elsewhere. SetTable takes the rows and their
 * corpus together and derives the column list from the table's flags. A section is a position in
 * that list, so ColumnAt and SectionOf translate between sections and TableColumn values, whose
 * numbers don't change with the columns shown. Cells are formatted on demand in data(), straight
 * from the row's entry.
 */
#include "corpus_terms_model.h"

#include <QColor>

#include <algorithm>
#include <string>

#include "glossary/keyness.h"
#include "qt_text.h"
#include "result_list_model.h"

namespace lexorin::ui {

// A valid parent is a cell, and a cell of a flat table has no children, so it counts 0.
int CorpusTermsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_table.lstRows.size());
}

int CorpusTermsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_lstColumns.size());
}

const TermRow* CorpusTermsModel::RowAt(int nRow) const {
  return nRow >= 0 && nRow < rowCount() ? &m_table.lstRows[static_cast<std::size_t>(nRow)] : nullptr;
}

// With neither a reference nor marked known terms, kDocs gives 4 and kKnown gives -1. With marked
// terms alone kKnown gives 5; with both it gives 8.
int CorpusTermsModel::SectionOf(TableColumn nColumn) const {
  const auto it = std::find(m_lstColumns.begin(), m_lstColumns.end(), nColumn);
  return it == m_lstColumns.end() ? -1 : static_cast<int>(it - m_lstColumns.begin());
}

QVariant CorpusTermsModel::data(const QModelIndex& index, int role) const {
  const TermRow* pRow = index.isValid() ? RowAt(index.row()) : nullptr;
  // RowAt checks the row, but ColumnAt indexes the vector unchecked, so the column has to be
  // tested here.
  if (!pRow || index.column() >= columnCount()) return {};
  const TableColumn nColumn = ColumnAt(index.column());
  switch (role) {
    case Qt::DisplayRole: {
      const CTermEntry& entry = *pRow->pEntry;
      // Scores as the tool writes them (two decimals).
      const auto score = [](double d) {
        std::string out;
        AppendScore(out, d);
        return QString::fromStdString(out);
      };
      switch (nColumn) {
        case TableColumn::kTerm: return ToQString(entry.GetText());
        case TableColumn::kKind: return ToQString(KindName(entry.GetKind()));
        case TableColumn::kLength: return QString::number(entry.GetLength());
        case TableColumn::kFreq: return QString::number(entry.GetFreq());
        case TableColumn::kDocs: return QString::number(pRow->nDocs);
        case TableColumn::kRefFreq: return QString::number(pRow->keyness.nRefFreq);
        case TableColumn::kLogLikelihood: return score(pRow->keyness.dLogLikelihood);
        case TableColumn::kLogRatio: return score(pRow->keyness.dLogRatio);
        case TableColumn::kKnown: return pRow->bKnown ? QStringLiteral("✓") : QString();
      }
      return {};
    }
    case Qt::BackgroundRole: return ResultListModel::RowColour(index.row());
    case Qt::TextAlignmentRole:
      return nColumn == TableColumn::kTerm ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
             : nColumn == TableColumn::kKind || nColumn == TableColumn::kKnown ? QVariant(Qt::AlignCenter)
                                                                               : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QString CorpusTermsModel::ColumnTitle(TableColumn nColumn) {
  switch (nColumn) {
    case TableColumn::kTerm: return QStringLiteral("キーワード");
    case TableColumn::kKind: return QStringLiteral("種類");
    case TableColumn::kLength: return QStringLiteral("長さ");
    case TableColumn::kFreq: return QStringLiteral("頻度");
    case TableColumn::kDocs: return QStringLiteral("文書数");
    case TableColumn::kRefFreq: return QStringLiteral("参照頻度");
    case TableColumn::kLogLikelihood: return QStringLiteral("対数尤度");
    case TableColumn::kLogRatio: return QStringLiteral("対数比");
    case TableColumn::kKnown: return QStringLiteral("既知");
  }
  return {};
}

QVariant CorpusTermsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return ColumnTitle(ColumnAt(section));
  return {};
}

// The rows point to entries of the corpus, so the shared pointer is kept as long as the table. The
// reset tells attached views that rows and columns have both changed; they drop their selection.
void CorpusTermsModel::SetTable(std::shared_ptr<const CCorpusStore> pCorpus, TermTable table) {
  beginResetModel();
  m_pCorpus = std::move(pCorpus);
  m_table = std::move(table);
  // The term comes first in this list whatever the flags say; the window sets a delegate for
  // column 0 and relies on that.
  m_lstColumns = {TableColumn::kTerm, TableColumn::kKind, TableColumn::kLength, TableColumn::kFreq, TableColumn::kDocs};
  if (m_table.bKeyness)
    m_lstColumns.insert(m_lstColumns.end(), {TableColumn::kRefFreq, TableColumn::kLogLikelihood, TableColumn::kLogRatio});
  if (m_table.bKnown) m_lstColumns.push_back(TableColumn::kKnown);
  endResetModel();
}

}  // namespace lexorin::ui
