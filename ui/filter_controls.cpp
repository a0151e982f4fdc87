// Reading the filter controls into the view settings, the list refresh, and the
// handlers of the filter and option controls.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <iterator>

#include "bound_value.h"
#include "main_dlg.h"
#include "mode_items.h"
#include "qt_text.h"
#include "text_pane.h"
#include "analysis/term_sort.h"

namespace lexorin::ui {

MatchMode CMainDlg::CurrentMatchMode() const {
  return SelectedMatchMode(m_ctlMatchMode);
}

void CMainDlg::ReadFilterControls() {
  m_view.nMatch = CurrentMatchMode();
  m_view.strFilter = ToU16(m_ctlFilterText->text());
  m_view.nLengthMode = SelectedBoundMode(m_ctlLengthMode);
  m_view.nLengthBound = ParseBoundValue(m_ctlLengthValue->text());
  m_view.nFreqMode = SelectedBoundMode(m_ctlFreqMode);
  m_view.nFreqBound = ParseBoundValue(m_ctlFreqValue->text());
  m_view.bAlnumRule = m_ctlExcludeAlnum->isChecked();
  m_view.bHiraganaRule = m_ctlExcludeNonNoun->isChecked();
  m_engine.ApplyFilter(m_view);
}

void CMainDlg::RefreshList(bool bResort) {
  {
    const ViewChangeScope change(m_model);  // the list starts over; its selection is cleared
    ReadFilterControls();
    if (bResort) {
      m_nSortToggle[COL_LENGTH] = 1;
      if (!m_engine.m_arrFiltered.empty()) SortView(m_engine.m_arrFiltered, CompareLengthAsc);
      ShowSortOrder(COL_LENGTH, false);
    } else {
      ShowSortOrder(-1, false);  // the engine's own order, no column's
    }
    m_engine.ApplyExclusions(m_view);
  }
  SetStatus(FirstSelectedRow());
}

void CMainDlg::OnSelChangeMatchMode() { RefreshList(false); }

void CMainDlg::OnSelChangeLengthMode() {
  m_ctlLengthValue->setEnabled(SelectedBoundMode(m_ctlLengthMode) != BOUND_NONE);
  RefreshList(false);
}

void CMainDlg::OnSelChangeFreqMode() {
  m_ctlFreqValue->setEnabled(SelectedBoundMode(m_ctlFreqMode) != BOUND_NONE);
  RefreshList(false);
}

void CMainDlg::OnChangeFilterText() { RefreshList(false); }
void CMainDlg::OnChangeLengthValue() { RefreshList(false); }
void CMainDlg::OnChangeFreqValue() { RefreshList(false); }

void CMainDlg::OnSelChangePriorityMode() {
  // The result of the other mode is discarded with its source text.
  m_ctlText->clear();
  ShowLoadedFile(QString(), QString());
  {
    const ViewChangeScope change(m_model);
    m_engine.Reset();
  }
  RefreshList(false);
}

void CMainDlg::OnClickedExcludeAlnum() { RefreshList(true); }
void CMainDlg::OnClickedExcludeNonNoun() { RefreshList(true); }

void CMainDlg::OnClickedClear() {
  QTextCursor cursor = m_ctlText->textCursor();
  QTextBlockFormat format = cursor.blockFormat();
  format.setAlignment(Qt::AlignLeft);
  cursor.mergeBlockFormat(format);
  // Emptied without dropping the paragraph format just set.
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
}

}  // namespace lexorin::ui
