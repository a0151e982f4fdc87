// The main window: the result list, the text pane, the filter and option
// controls and the commands, all driving one CTermEngine.
#pragma once

#include <QDialog>
#include <QTextCharFormat>

#include <QMargins>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "io/export_file.h"
#include "result_list_model.h"
#include "analysis/term_engine.h"
#include "analysis/view_settings.h"
#include "text/text_encodings.h"
#include "text_pane.h"
#include "user_prompts.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace lexorin::ui {

class CMainDlg : public QDialog {
  Q_OBJECT

 public:
  explicit CMainDlg(QWidget* pParent = nullptr);
  ~CMainDlg() override;

  // Replaces the message boxes and the save dialog (tests answer them).
  // The dialog does not take ownership; nullptr restores the real ones.
  void SetPrompts(IUserPrompts* pPrompts);

  // ---- Start-up and window (main_dlg.cpp) --------------------------------
  bool OnInitDialog();
  void OnSize(int cx, int cy);
  void OnGetMinMaxInfo();

  // ---- Result list (result_list.cpp) ------------------------------------
  void OnColumnClickResultList(int nColumn);
  void SortByColumn(TermView& view, int nColumn);
  void OnItemChangedResultList();

  // ---- Filter and option controls (filter_controls.cpp) -----------------
  void ReadFilterControls();
  // The match mode of the selected item.
  MatchMode CurrentMatchMode() const;
  void RefreshList(bool bResort);
  void OnSelChangeMatchMode();
  void OnSelChangeLengthMode();
  void OnSelChangeFreqMode();
  void OnChangeFilterText();
  void OnChangeLengthValue();
  void OnChangeFreqValue();
  void OnSelChangePriorityMode();
  void OnClickedExcludeAlnum();
  void OnClickedExcludeNonNoun();
  void OnClickedClear();

  // ---- Commands (commands.cpp) -------------------------------------------
  void OnAnalyze();
  void RunAnalysis();
  void OnDropFiles(const QStringList& lstPaths);
  void OnExportCsv();
  void WriteExportFile(const QString& strPath, const std::u16string& strText);
  // The save dialog's other file types (export_formats.h): UTF-8 bytes,
  // through the same writer and with the same messages.
  void WriteGlossaryFile(const QString& strPath, const std::string& bytes);
  std::u16string BuildCopyText() const;
  void OnCopyResults();
  // The rows' context menu: every row of the list, one line each as the
  // copy command writes them.
  void CopyAllRows();

  // ---- Opening text files (text_file_commands.cpp) ----------------------
  // Ctrl+O and the text pane's context menu: asks for a file and its
  // encoding, then loads it.
  void ChooseAndOpenTextFile();
  // Loads a text file into the engine, read in nEncoding (kAuto: told from
  // its bytes), and analyses it; the drop and the Open command end here.
  // The pane keeps its text; the title names the file and its encoding. A
  // file that cannot be read is reported and changes nothing.
  void LoadTextFile(const QString& strPath, TextEncoding nEncoding);

  // The text the text pane holds, with line breaks as LF.
  QString PaneText() const;

  // The list's model (tests and tools read it).
  ResultListModel& Model() { return m_model; }

  // Controls, bound by identifier after the dialog is built.
  TextPane* m_ctlText = nullptr;
  QTableView* m_ctlResultList = nullptr;
  QComboBox* m_ctlMatchMode = nullptr;
  QLineEdit* m_ctlFilterText = nullptr;
  QComboBox* m_ctlLengthMode = nullptr;
  QLineEdit* m_ctlLengthValue = nullptr;
  QComboBox* m_ctlFreqMode = nullptr;
  QLineEdit* m_ctlFreqValue = nullptr;
  QComboBox* m_ctlPriorityMode = nullptr;
  QLineEdit* m_ctlStatus = nullptr;
  QCheckBox* m_ctlExcludeAlnum = nullptr;
  QCheckBox* m_ctlExcludeNonNoun = nullptr;
  QComboBox* m_ctlOutputOption = nullptr;

  CTermEngine m_engine;
  // Per column (term, kind, length, frequency): 0 sorts the base order next,
  // 1 the reverse.
  std::array<int, 4> m_nSortToggle{1, 1, 0, 0};
  // The filter controls as ReadFilterControls last read them, and the order
  // the list shows as ShowSortOrder last set it (SortColumn::kNone for the
  // engine's own order).
  ViewSettings m_view;
  QTextCharFormat m_cfHighlight;
  QAction* m_pOpenAction = nullptr;  // "開く(&O)...", Ctrl+O
  QAction* m_pCorpusAction = nullptr;  // "コーパス(&C)...": the corpus window (corpus_launch.h)

 protected:
  void resizeEvent(QResizeEvent* pEvent) override;
  void moveEvent(QMoveEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;

 private:
  void BuildControls();
  void FitControls();
  QMargins FrameMargins() const;
  QSize LeastClientSize() const;
  void PlaceOnScreen();
  void PlaceAgainOnceFramed();
  void DoDataExchange();
  void ConnectHandlers();
  void SetStatus(int nFirstSelected);
  // The header's sort indicator: the column the list is sorted by and
  // whether in reverse; column -1 for none.
  void ShowSortOrder(int nColumn, bool bReverse);
  int FirstSelectedRow() const;
  void ShowContextText(int nRow);
  QString SuggestedExportPath() const;
  // The file the engine's text was loaded from (none or one), never an
  // export's target.
  std::vector<platform::FileIdentity> SourceIdentity() const;
  // "can't write file." with the file and why, when an export failed.
  void ReportExportResult(const QString& strPath, const WriteResult& result);
  IUserPrompts& Prompts();
  void InstallOpenCommand();
  // The context menus of the list's header and rows (result_list.cpp).
  void InstallListMenus();
  // Notes the file the engine's text came from, and names it and its
  // encoding in the title; an empty path for text from the pane, or none.
  void ShowLoadedFile(const QString& strPath, const QString& strEncoding);

  ResultListModel m_model;
  DesktopPrompts m_desktopPrompts;
  IUserPrompts* m_pPrompts = nullptr;

  // The file the current result was read from; empty for the pane's text.
  QString m_strSourcePath;
  QString m_strTitle;  // the window title without a file's name

  // Every control, in template order.
  std::vector<QWidget*> m_lstControls;
  // The client size the fitted controls take, and the text pane's own
  // height and least top (the option controls end above it).
  QSize m_sizeLayout;
  int m_nTextHeight = 0;
  int m_nTextTopLeast = 0;
  // Until the window manager has framed the window, its frame is unknown
  // and the window is placed once more when it becomes known.
  bool m_bPlaced = false;
  bool m_bAwaitFrame = false;
};

}  // namespace lexorin::ui
