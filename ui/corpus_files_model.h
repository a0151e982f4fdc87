// The corpus window's file list: each file with the encoding it was read in,
// its length in code units and its number of terms, or why it could not be
// read. A file that could not be read stays in the list with its reason.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "glossary/corpus_analysis.h"
#include "text/text_encodings.h"

namespace lexorin::ui {

struct CorpusFile {
  QString strPath;
  TextEncoding nNamed = TextEncoding::kAuto;  // the encoding named for it; kAuto: told from its bytes
  enum class State { kWaiting, kRead, kFailed } nState = State::kWaiting;
  TextEncoding nReadIn = TextEncoding::kAuto;  // kRead: the encoding it was read in
  std::uint64_t nUnits = 0;                    // kRead: its length in code units
  std::size_t nTerms = 0;                      // kRead: its distinct terms
  QString strReason;                           // kFailed: why
};

enum CorpusFileColumn : int {
  FILE_NAME = 0,
  FILE_ENCODING = 1,
  FILE_UNITS = 2,
  FILE_TERMS = 3,
  FILE_STATE = 4,
  FILE_COLUMNS = 5
};

class CorpusFilesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  using QAbstractTableModel::QAbstractTableModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  // Appends the files not yet listed (the same path once); returns how many.
  int AddFiles(const QStringList& lstPaths);
  // Removes the rows (any order).
  void RemoveRows(std::vector<int> lstRows);
  void Clear();
  // Names the encoding a file is read in from now on (its row waits again).
  void SetEncoding(int nRow, TextEncoding nEncoding);

  const std::vector<CorpusFile>& Files() const { return m_lstFiles; }
  // The files' paths and read options, in list order, for AnalyzeFiles.
  std::vector<std::string> Paths() const;
  std::vector<TextReadOptions> ReadOptions() const;

  // A run's reports: report.nFile indexes Paths() as they were at its start
  // (lstPaths), matched by path, so rows removed since are passed over.
  void ApplyReports(const std::vector<std::string>& lstPaths, const std::vector<CorpusFileReport>& lstReports);

 private:
  std::vector<CorpusFile> m_lstFiles;
};

}  // namespace lexorin::ui
