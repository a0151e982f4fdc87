// The main window: the result list, the text pane, the filter and option
// controls and the commands, all driving one CTermEngine.
#pragma once

#include <QDialog>
#include <QTextCharFormat>

#include <array>
#include <string>

#include "result_list_model.h"
#include "term_engine.h"
#include "text_encodings.h"
#include "user_prompts.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QTextEdit;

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
  std::u16string BuildCopyText() const;
  void OnCopyResults();

  // ---- Opening text files (text_file_commands.cpp) ----------------------
  // Ctrl+O and the text pane's context menu: asks for a file and its
  // encoding, then loads it.
  void OnOpenFile();
  // Loads a text file into the engine, read in nEncoding (kAuto: told from
  // its bytes), and analyses it; the drop and the Open command end here.
  // The pane keeps its text; the title names the file and its encoding.
  void LoadTextFile(const QString& strPath, TextEncoding nEncoding);

  // The text the text pane holds, with line breaks as LF.
  QString PaneText() const;

  // The list's model (tests and tools read it).
  ResultListModel& Model() { return m_model; }

  // Controls, bound by identifier after the dialog is built.
  QTextEdit* m_ctlText = nullptr;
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
  QTextCharFormat m_cfHighlight;
  QAction* m_pOpenAction = nullptr;  // "開く(&O)...", Ctrl+O

 protected:
  void resizeEvent(QResizeEvent* pEvent) override;
  void moveEvent(QMoveEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;

 private:
  void BuildControls();
  void DoDataExchange();
  void ConnectHandlers();
  void SetStatus(int nFirstSelected);
  int FirstSelectedRow() const;
  void ShowContextText(int nRow);
  IUserPrompts& Prompts();
  void InstallOpenCommand();
  // The title names the file the engine's text came from; an empty name
  // for text from the pane, or none.
  void ShowLoadedFile(const QString& strName, const QString& strEncoding);

  ResultListModel m_model;
  DesktopPrompts m_desktopPrompts;
  IUserPrompts* m_pPrompts = nullptr;
  bool m_bInitDone = false;
  QString m_strTitle;  // the window title without a file's name
};

}  // namespace lexorin::ui
