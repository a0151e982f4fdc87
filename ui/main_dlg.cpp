// Building the main dialog, its initial state, resize rule and minimum size.
#include "main_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <QTextEdit>

#include "app_icon.h"
#include "control_factory.h"
#include "dialog_fonts.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "file_drop_filter.h"
#include "keyboard_rules.h"
#include "res/resource_ids.h"
#include "sorted_combo.h"

namespace lexorin::ui {

using namespace lexorin::res;

namespace {

// Smallest size of the whole window, frame included.
constexpr QSize kMinWindowSize(636, 515);

constexpr int kColumnWidths[COL_COUNT] = {360, 0, 40, 40};

template <typename T>
T* Control(QWidget* pDialog, int nId) {
  T* p = pDialog->findChild<T*>(QString::number(nId), Qt::FindDirectChildrenOnly);
  Q_ASSERT(p);
  return p;
}

}  // namespace

CMainDlg::CMainDlg(QWidget* pParent) : QDialog(pParent), m_model(m_engine) {
  setObjectName(QString::number(IDD_MAIN_DIALOG));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Lexorin (Build 0008)"));
  setFont(DialogFont());
  BuildControls();
  DoDataExchange();
  ConnectHandlers();
  OnInitDialog();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::SetPrompts(IUserPrompts* pPrompts) { m_pPrompts = pPrompts; }

IUserPrompts& CMainDlg::Prompts() { return m_pPrompts ? *m_pPrompts : m_desktopPrompts; }

void CMainDlg::BuildControls() {
  const DialogUnits du(font());
  resize(du.X(kDialogWidthDu), du.Y(kDialogHeightDu));
  QWidget* pPrevious = nullptr;
  for (const ControlTemplate& row : MainDialogTemplate()) {
    QWidget* pControl = CreateControl(row, du, this);
    if (pControl->focusPolicy() == Qt::NoFocus) continue;
    if (pPrevious) setTabOrder(pPrevious, pControl);
    pPrevious = pControl;
  }
}

void CMainDlg::DoDataExchange() {
  m_ctlText = Control<QTextEdit>(this, IDC_TEXT_VIEW);
  m_ctlResultList = Control<QTableView>(this, IDC_RESULT_LIST);
  m_ctlStatus = Control<QLineEdit>(this, IDC_STATUS);
  m_ctlFilterText = Control<QLineEdit>(this, IDC_FILTER_TEXT);
  m_ctlMatchMode = Control<QComboBox>(this, IDC_MATCH_MODE);
  m_ctlLengthMode = Control<QComboBox>(this, IDC_LENGTH_MODE);
  m_ctlFreqMode = Control<QComboBox>(this, IDC_FREQ_MODE);
  m_ctlLengthValue = Control<QLineEdit>(this, IDC_LENGTH_VALUE);
  m_ctlFreqValue = Control<QLineEdit>(this, IDC_FREQ_VALUE);
  m_ctlPriorityMode = Control<QComboBox>(this, IDC_PRIORITY_MODE);
  m_ctlExcludeAlnum = Control<QCheckBox>(this, IDC_EXCLUDE_ALNUM);
  m_ctlExcludeNonNoun = Control<QCheckBox>(this, IDC_EXCLUDE_NON_NOUN);
  m_ctlOutputOption = Control<QComboBox>(this, IDC_OUTPUT_OPTION);
  m_ctlResultList->setModel(&m_model);
}

void CMainDlg::ConnectHandlers() {
  // The dialog's message map: one connection per notification it handles.
  connect(Control<QPushButton>(this, IDC_ANALYZE), &QPushButton::clicked, this, &CMainDlg::OnAnalyze);
  connect(Control<QPushButton>(this, IDC_EXPORT_CSV), &QPushButton::clicked, this, &CMainDlg::OnExportCsv);
  connect(Control<QPushButton>(this, IDC_CLEAR), &QPushButton::clicked, this, &CMainDlg::OnClickedClear);
  connect(m_ctlResultList->horizontalHeader(), &QHeaderView::sectionClicked, this,
          &CMainDlg::OnColumnClickResultList);
  connect(m_ctlResultList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &CMainDlg::OnItemChangedResultList);
  connect(m_ctlFilterText, &QLineEdit::textChanged, this, &CMainDlg::OnChangeFilterText);
  connect(m_ctlMatchMode, &QComboBox::currentIndexChanged, this, &CMainDlg::OnSelChangeMatchMode);
  connect(m_ctlLengthMode, &QComboBox::currentIndexChanged, this, &CMainDlg::OnSelChangeLengthMode);
  connect(m_ctlFreqMode, &QComboBox::currentIndexChanged, this, &CMainDlg::OnSelChangeFreqMode);
  connect(m_ctlLengthValue, &QLineEdit::textChanged, this, &CMainDlg::OnChangeLengthValue);
  connect(m_ctlFreqValue, &QLineEdit::textChanged, this, &CMainDlg::OnChangeFreqValue);
  connect(m_ctlPriorityMode, &QComboBox::currentIndexChanged, this, &CMainDlg::OnSelChangePriorityMode);
  connect(m_ctlExcludeAlnum, &QCheckBox::clicked, this, &CMainDlg::OnClickedExcludeAlnum);
  connect(m_ctlExcludeNonNoun, &QCheckBox::clicked, this, &CMainDlg::OnClickedExcludeNonNoun);
}

bool CMainDlg::OnInitDialog() {
  setWindowIcon(AppIcon());
  // Window-wide keys (Ctrl+C as the copy command, Enter and Escape dropped)
  // and file drops on any part of the window.
  qApp->installEventFilter(new KeyboardRules(this, [this] { OnCopyResults(); }));
  setAcceptDrops(true);
  qApp->installEventFilter(new FileDropFilter(this, [this](const QStringList& lst) { OnDropFiles(lst); }));
  InstallOpenCommand();

  QHeaderView* pHeader = m_ctlResultList->horizontalHeader();
  for (int c = 0; c < COL_COUNT; ++c) {
    pHeader->setSectionResizeMode(c, QHeaderView::Interactive);
    pHeader->resizeSection(c, kColumnWidths[c]);
  }
  m_nSortToggle = {1, 1, 0, 0};

  // Selections made here by the program notify nobody; only the value
  // edit's text below triggers a refresh.
  {
    const QSignalBlocker block(m_ctlMatchMode);
    m_ctlMatchMode->addItems({QStringLiteral("部分一致検索"), QStringLiteral("完全一致検索"),
                              QStringLiteral("前方一致検索"), QStringLiteral("後方一致検索")});
    m_ctlMatchMode->setCurrentIndex(0);
  }
  {
    const QSignalBlocker block(m_ctlLengthMode);
    m_ctlLengthMode->addItems({QString(), QStringLiteral("最小"), QStringLiteral("最大")});
    m_ctlLengthMode->setCurrentIndex(m_ctlLengthMode->findText(QStringLiteral("最小"), Qt::MatchStartsWith));
  }
  m_ctlLengthValue->setEnabled(true);
  m_ctlLengthValue->setText(QStringLiteral("3"));  // refreshes the (empty) list: status 0/0
  {
    const QSignalBlocker block(m_ctlFreqMode);
    m_ctlFreqMode->addItems({QString(), QStringLiteral("最小"), QStringLiteral("最大")});
    m_ctlFreqMode->setCurrentIndex(-1);
  }

  m_ctlText->setFont(TextPaneFont());
  m_ctlText->document()->setDefaultFont(m_ctlText->font());
  QTextOption centred = m_ctlText->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  m_ctlText->document()->setDefaultTextOption(centred);

  {
    const QSignalBlocker block(m_ctlPriorityMode);
    AddSortedItem(m_ctlPriorityMode, QStringLiteral("キーワード優先"));
    AddSortedItem(m_ctlPriorityMode, QStringLiteral("キーフレーズ優先"));
    m_ctlPriorityMode->setCurrentIndex(m_ctlPriorityMode->findText(QStringLiteral("キーフレーズ"), Qt::MatchStartsWith));
  }
  {
    const QSignalBlocker block(m_ctlOutputOption);
    AddSortedItem(m_ctlOutputOption, QStringLiteral("オプションを有効にする"));
    AddSortedItem(m_ctlOutputOption, QStringLiteral("すべて"));
    m_ctlOutputOption->setCurrentIndex(0);
  }
  m_ctlExcludeNonNoun->setChecked(true);
  m_ctlExcludeAlnum->setChecked(true);

  m_cfHighlight = QTextCharFormat();
  m_cfHighlight.setForeground(QColor(255, 0, 0));  // only the colour changes

  m_bInitDone = true;
  OnGetMinMaxInfo();
  return true;
}

// ---- Window size -----------------------------------------------------------

void CMainDlg::resizeEvent(QResizeEvent* pEvent) {
  QDialog::resizeEvent(pEvent);
  OnSize(pEvent->size().width(), pEvent->size().height());
  OnGetMinMaxInfo();
}

void CMainDlg::moveEvent(QMoveEvent* pEvent) {
  QDialog::moveEvent(pEvent);
  OnGetMinMaxInfo();  // the frame is known only once the window manager has framed the window
}

void CMainDlg::showEvent(QShowEvent* pEvent) {
  QDialog::showEvent(pEvent);
  OnGetMinMaxInfo();
}

void CMainDlg::OnSize(int cx, int cy) {
  if (!m_ctlText || !m_ctlResultList) return;
  // The text pane keeps its height, sits on the bottom edge and reaches the
  // right edge; the list keeps its width and ends 2 pixels above the pane.
  const QRect rcText = m_ctlText->geometry();
  const int nTextHeight = rcText.height();
  m_ctlText->setGeometry(rcText.left(), cy - nTextHeight, qMax(0, cx - rcText.left()), nTextHeight);
  const QRect rcList = m_ctlResultList->geometry();
  m_ctlResultList->setGeometry(rcList.left(), rcList.top(), rcList.width(),
                               qMax(0, cy - nTextHeight - 2 - rcList.top()));
}

void CMainDlg::OnGetMinMaxInfo() {
  if (!m_bInitDone) return;
  // Qt limits the client area; the frame the window manager adds (none on a
  // bare X server) is subtracted so that the whole window stays 636 x 515.
  const QSize frame = isWindow() && isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  const QSize minimum = (kMinWindowSize - frame).expandedTo(QSize(0, 0));
  if (minimumSize() != minimum) setMinimumSize(minimum);
}

}  // namespace lexorin::ui
