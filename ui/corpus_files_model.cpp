/*
 * Table model of the corpus's input files, one row per file with its encoding, counts and state.
 * Files enter as waiting; Paths and ReadOptions hand them out for an analysis, and ApplyReports
 * writes the results back into the rows. Naming another encoding puts a file back to waiting.
 */
#include "corpus_files_model.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <unordered_map>

#include "failure_messages.h"
#include "qt_text.h"

namespace lexorin::ui {
namespace {

// Uses a fixed locale, so digits are grouped the same on every system: 1234567 shows as 1,234,567.
QString Number(std::uint64_t n) { return QLocale(QLocale::Japanese, QLocale::Japan).toString(qulonglong{n}); }

}  // namespace

int CorpusFilesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_lstFiles.size());
}

int CorpusFilesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FILE_COLUMNS; }

QVariant CorpusFilesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const CorpusFile& file = m_lstFiles[static_cast<std::size_t>(index.row())];
  if (role == Qt::ToolTipRole) {
    const QString strPath = QDir::toNativeSeparators(file.strPath);
    return file.nState == CorpusFile::State::kFailed ? strPath + u'\n' + file.strReason : strPath;
  }
  if (role == Qt::TextAlignmentRole)
    return index.column() == FILE_UNITS || index.column() == FILE_TERMS ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                                          : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  const bool bRead = file.nState == CorpusFile::State::kRead;
  switch (index.column()) {
    case FILE_NAME: return QFileInfo(file.strPath).fileName();
    case FILE_ENCODING:
      // A file that was read shows the encoding it was read in; a waiting or failed one shows the
      // encoding named for it.
      if (bRead) return QString::fromLatin1(EncodingName(file.nReadIn));
      return file.nNamed == TextEncoding::kAuto ? QStringLiteral("自動判別") : QString::fromLatin1(EncodingName(file.nNamed));
    case FILE_UNITS: return bRead ? Number(file.nUnits) : QString();
    case FILE_TERMS: return bRead ? Number(file.nTerms) : QString();
    case FILE_STATE:
      switch (file.nState) {
        case CorpusFile::State::kWaiting: return QStringLiteral("未解析");
        case CorpusFile::State::kRead: return QStringLiteral("解析済み");
        case CorpusFile::State::kFailed: return QStringLiteral("読めません: ") + file.strReason;
      }
  }
  return {};
}

QVariant CorpusFilesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case FILE_NAME: return QStringLiteral("ファイル");
    case FILE_ENCODING: return QStringLiteral("文字コード");
    case FILE_UNITS: return QStringLiteral("長さ");
    case FILE_TERMS: return QStringLiteral("用語数");
    case FILE_STATE: return QStringLiteral("状態");
    default: return {};
  }
}

// Skips paths already listed or repeated in the call, compared as exact strings. With "a" listed,
// adding "a", "b", "b" inserts one row and returns 1.
int CorpusFilesModel::AddFiles(const QStringList& lstPaths) {
  std::vector<CorpusFile> lstNew;
  for (const QString& strPath : lstPaths) {
    const auto same = [&](const CorpusFile& file) { return file.strPath == strPath; };
    if (std::any_of(m_lstFiles.begin(), m_lstFiles.end(), same) || std::any_of(lstNew.begin(), lstNew.end(), same))
      continue;
    CorpusFile file;
    file.strPath = strPath;
    lstNew.push_back(std::move(file));
  }
  // Qt needs a non-empty range in beginInsertRows, so a call that adds nothing stops here.
  if (lstNew.empty()) return 0;
  const int nFirst = rowCount();
  // The last row is inclusive: two files added to three take rows 3 to 4.
  beginInsertRows({}, nFirst, nFirst + static_cast<int>(lstNew.size()) - 1);
  m_lstFiles.insert(m_lstFiles.end(), lstNew.begin(), lstNew.end());
  endInsertRows();
  return static_cast<int>(lstNew.size());
}

// Goes from the highest row down so that a removal does not shift the rows still to go. Duplicates
// are dropped first: for {1, 3, 3}, a second removal at 3 would take the file that moved up into
// it.
void CorpusFilesModel::RemoveRows(std::vector<int> lstRows) {
  std::sort(lstRows.begin(), lstRows.end(), std::greater<>());
  lstRows.erase(std::unique(lstRows.begin(), lstRows.end()), lstRows.end());
  for (int nRow : lstRows) {
    if (nRow < 0 || nRow >= rowCount()) continue;
    beginRemoveRows({}, nRow, nRow);
    m_lstFiles.erase(m_lstFiles.begin() + nRow);
    endRemoveRows();
  }
}

void CorpusFilesModel::Clear() {
  beginResetModel();
  m_lstFiles.clear();
  endResetModel();
}

void CorpusFilesModel::SetEncoding(int nRow, TextEncoding nEncoding) {
  if (nRow < 0 || nRow >= rowCount()) return;
  CorpusFile& file = m_lstFiles[static_cast<std::size_t>(nRow)];
  file.nNamed = nEncoding;
  // The counts of an earlier reading stay in the record, but data shows them only in the read
  // state, so their cells go blank.
  file.nState = CorpusFile::State::kWaiting;
  emit dataChanged(index(nRow, 0), index(nRow, FILE_COLUMNS - 1));
}

// Same order and length as ReadOptions: entry i of both belongs to row i.
std::vector<std::string> CorpusFilesModel::Paths() const {
  std::vector<std::string> lstPaths;
  for (const CorpusFile& file : m_lstFiles) lstPaths.push_back(ToFsPath(file.strPath).string());
  return lstPaths;
}

std::vector<TextReadOptions> CorpusFilesModel::ReadOptions() const {
  std::vector<TextReadOptions> lstRead;
  for (const CorpusFile& file : m_lstFiles) {
    TextReadOptions& read = lstRead.emplace_back();
    read.nEncoding = file.nNamed;
  }
  return lstRead;
}

// lstPaths is the list the reports' nFile numbers index, and rows may have changed since it was
// taken, so each report finds its row by path. If "a", "b", "c" were analyzed and "a" is now gone,
// the report with nFile 2 goes to "c" in row 1. Reports on files no longer listed are skipped.
void CorpusFilesModel::ApplyReports(const std::vector<std::string>& lstPaths,
                                    const std::vector<CorpusFileReport>& lstReports) {
  std::unordered_map<std::string, std::size_t> mapRow;
  const std::vector<std::string> lstNow = Paths();
  for (std::size_t i = 0; i < lstNow.size(); ++i) mapRow.emplace(lstNow[i], i);
  for (const CorpusFileReport& report : lstReports) {
    if (report.nFile >= lstPaths.size()) continue;
    const auto it = mapRow.find(lstPaths[report.nFile]);
    if (it == mapRow.end()) continue;
    CorpusFile& file = m_lstFiles[it->second];
    file.nState = report.bRead ? CorpusFile::State::kRead : CorpusFile::State::kFailed;
    file.nReadIn = report.read.nEncoding;
    file.nUnits = report.nUnits;
    file.nTerms = report.nTerms;
    // Cleared on success, so the reason of an earlier failure does not linger.
    file.strReason = report.bRead ? QString()
                     : report.bCountFile
                         ? QStringLiteral("カウントファイルです。参照コーパスとして選んでください。")
                         : ReadFailureReason(file.nNamed, report.read);
  }
  // One signal covers the whole table after all reports; an empty table has no valid index to
  // send.
  if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, FILE_COLUMNS - 1));
}

}  // namespace lexorin::ui
