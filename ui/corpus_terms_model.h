// The corpus window's term list: a table read straight from the engine's
// term table (glossary/term_table.h), one row per TermRow, holding no copy
// of any term; the columns are the table's own (docs always, the keyness
// columns with a reference, known with a marked known-terms list).
#pragma once

#include <QAbstractTableModel>

#include <memory>
#include <vector>

#include "glossary/corpus_store.h"
#include "glossary/table_sort.h"
#include "glossary/term_table.h"

namespace lexorin::ui {

class CorpusTermsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Shows a new table of the corpus's terms; the corpus outlives it here.
  void SetTable(std::shared_ptr<const CCorpusStore> pCorpus, TermTable table);

  const TermTable& Table() const { return m_table; }
  const CCorpusStore* Corpus() const { return m_pCorpus.get(); }
  // The table column shown in a list column, and back (-1: not shown).
  TableColumn ColumnAt(int nSection) const { return m_lstColumns[static_cast<std::size_t>(nSection)]; }
  int SectionOf(TableColumn nColumn) const;
  // The row's term in the corpus's store, or null.
  const TermRow* RowAt(int nRow) const;

  // The header text of a table column.
  static QString ColumnTitle(TableColumn nColumn);

 private:
  std::shared_ptr<const CCorpusStore> m_pCorpus;
  TermTable m_table;
  std::vector<TableColumn> m_lstColumns;
};

}  // namespace lexorin::ui
