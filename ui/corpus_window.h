// The corpus window, 「Lexorin コーパス」: many files analysed into one
// corpus (glossary/corpus_analysis.h), its terms listed with their number
// of documents, ranked against a reference corpus by keyness, with a
// known-terms list hidden or marked, exported in the tool's formats.
// Opened by `lexorin --corpus`, from the main window's text pane menu, and
// by its own desktop entry.
#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

#include "analysis/result_view.h"
#include "corpus_export.h"
#include "corpus_files_model.h"
#include "corpus_list_builder.h"
#include "corpus_occurrences.h"
#include "corpus_run.h"
#include "corpus_settings.h"
#include "corpus_terms_model.h"
#include "glossary/known_terms.h"
#include "user_prompts.h"

class QCheckBox;
class QComboBox;
class QElapsedTimer;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableView;
class QTabWidget;
class QTimer;

namespace lexorin::ui {

class ConcordanceView;
class CorpusFilterBar;
class DispersionPlot;
class DocumentViewer;

// What the command line asks of the window.
struct CorpusStart {
  QStringList lstPaths;      // files and folders to analyse
  QStringList lstReference;  // --reference, once per path
  QString strKnownFile;      // --known
};

class CorpusWindow : public QWidget {
  Q_OBJECT

 public:
  // bRestore: take the last run's settings (the program does; tests start
  // from the defaults).
  explicit CorpusWindow(bool bRestore = true, QWidget* pParent = nullptr);
  ~CorpusWindow() override;

  // Replaces the message boxes and the save dialog (tests answer them).
  void SetPrompts(IUserPrompts* pPrompts);

  // Takes the command line's files, reference and known terms, and starts.
  void Begin(const CorpusStart& start);

  // Adds files and folders (a folder's files as the tool takes them:
  // input_files.h), then analyses again.
  void AddPaths(const QStringList& lstPaths);
  void RemoveFiles(const std::vector<int>& lstRows);
  void SetFileEncoding(int nRow, TextEncoding nEncoding);
  // The reference's paths (files, folders, count files); none: no reference.
  void SetReference(const QStringList& lstPaths);
  // The known-terms file (empty: none); false with a message when it
  // cannot be read, the earlier list then kept.
  bool SetKnownFile(const QString& strPath);
  void SetKnownMark(bool bMark);
  // Writes the list in a format; false with a message when it failed.
  bool ExportTo(const QString& strPath, CorpusExportFormat nFormat);
  // Saves the reference's counts as a count file.
  bool SaveReference(const QString& strPath);

  // Starts an analysis of the files (and the reference); one running is
  // replaced.
  void Analyze();
  // Stops the running analysis; the list stays as it was before it.
  void CancelAnalysis();
  bool IsAnalyzing() const { return m_runner.IsRunning(); }

  CorpusFilesModel& Files() { return m_files; }
  CorpusTermsModel& Terms() { return m_terms; }
  const TermCounts* Reference() const { return m_pReference.get(); }
  // The settings the list was built with (the sort included).
  const ViewSettings& View() const { return m_view; }
  // The line under the list: counts, or what went wrong.
  QString StatusText() const;
  // Sorts the list by a table column (as a header click does).
  void SortBy(TableColumn nColumn, bool bDescending);
  // The list is built off the window's thread after each change of the
  // settings, the old one shown meanwhile: true until the new one shows.
  bool IsListing() const { return m_listBuilder.IsBusy(); }
  // Shows the list the settings ask for now, waiting for it if need be.
  void WaitForList();

  QTableView* m_ctlFiles = nullptr;
  QTableView* m_ctlTerms = nullptr;
  CorpusFilterBar* m_ctlFilter = nullptr;
  QPushButton* m_ctlCancel = nullptr;
  QProgressBar* m_ctlProgress = nullptr;
  QTabWidget* m_ctlDetail = nullptr;  // the concordance, the dispersion plot, a file's text
  ConcordanceView* m_ctlConcordance = nullptr;
  DispersionPlot* m_ctlPlot = nullptr;
  DocumentViewer* m_ctlViewer = nullptr;

  // The occurrences of the term the list has selected (its concordance
  // lines and plot).
  const TermOccurrences& Occurrences() const { return m_occurrences; }
  // Shows the occurrences of the term in a row of the list.
  void ShowOccurrences(int nRow);
  // Saves the plot; false with a message when it failed.
  bool SavePlot(const QString& strPath, bool bSvg);

 signals:
  // An analysis has ended and the list shows its result (or its failure).
  void analyzed();

 protected:
  void closeEvent(QCloseEvent* pEvent) override;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

 private:
  void BuildControls();
  void AddChosenFiles();
  void AddChosenFolder();
  void RemoveSelectedFiles();
  void ShowFileMenu(const QPoint& pos);
  void ChooseReference(int nKind);
  void SaveReferenceCounts();
  void ChooseKnownTerms();
  void ExportTerms();
  void ShowTermMenu(const QPoint& pos);
  void SortBySection(int nSection);
  void ShowOutcome(std::shared_ptr<CorpusOutcome> pOutcome);
  void ShowProgress();
  void SavePlotImage();
  void OpenAt(std::size_t nDocument, std::size_t nPosition);
  void CopyRows(bool bAll);
  void AddSelectedToKnown();
  // Builds the list from the corpus with the current settings (off this
  // thread: ShowList shows it).
  void RebuildList();
  void ShowList(BuiltList list);
  void ShowMessage(const QString& strText);
  void ShowReferenceText();
  IUserPrompts& Prompts();
  QString StartFolder() const;
  void NoteFolder(const QString& strPath);
  CorpusWindowState CurrentState() const;

  CorpusFilesModel m_files;
  CorpusTermsModel m_terms;
  CorpusRunner m_runner;
  DesktopPrompts m_desktopPrompts;
  IUserPrompts* m_pPrompts = nullptr;
  bool m_bRestore = true;

  std::shared_ptr<CCorpusStore> m_pCorpus;     // the last analysis' corpus
  std::shared_ptr<TermCounts> m_pReference;    // its reference, when one was read
  std::shared_ptr<const CorpusSources> m_pSources;  // the files it was made of
  CorpusListBuilder m_listBuilder;
  // The files of the corpus the list shows (m_terms.Corpus()): until a new
  // list arrives, the earlier analysis'.
  std::shared_ptr<const CorpusSources> m_pShownSources;
  bool m_bAnalyzedPending = false;             // analyzed() once the list shows
  TermOccurrences m_occurrences;               // of the selected term
  std::size_t m_nShownTermLength = 0;
  QStringList m_lstReference;
  QString m_strKnownFile;
  // Read from m_strKnownFile, plus terms added here; replaced, never
  // changed, as a list being built reads it.
  std::shared_ptr<const CKnownTerms> m_known;
  bool m_bKnownMark = false;
  ViewSettings m_view;
  bool m_bSortChosen = false;                  // the user chose an order; otherwise keyness with a reference
  TableColumn m_nSortColumn = TableColumn::kLength;
  bool m_bSortDescending = false;
  CorpusWindowState m_state;
  QString m_strMessage;                        // what went wrong last, shown until the next analysis
  std::unique_ptr<QElapsedTimer> m_pElapsed;

  QLabel* m_ctlStatus = nullptr;
  QLabel* m_ctlReference = nullptr;
  QLabel* m_ctlKnown = nullptr;
  QLabel* m_ctlProgressText = nullptr;
  QCheckBox* m_ctlRecurse = nullptr;
  QComboBox* m_ctlMode = nullptr;
  QComboBox* m_ctlKnownUse = nullptr;
  QSplitter* m_ctlSplitter = nullptr;
  QTimer* m_pTick = nullptr;
};

}  // namespace lexorin::ui
