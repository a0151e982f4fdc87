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
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QWindow>

#include "app_icon.h"
#include "control_factory.h"
#include "dialog_fonts.h"
#include "dialog_layout.h"
#include "dialog_template.h"
#include "dialog_units.h"
#include "drop_highlight.h"
#include "file_drop_filter.h"
#include "keyboard_rules.h"
#include "mode_items.h"
#include "res/resource_ids.h"
#include "sorted_combo.h"
#include "text_pane.h"
#include "window_placement.h"

namespace lexorin::ui {

using namespace lexorin::res;

namespace {

// Column widths in the template platform's pixels.
constexpr int kColumnWidths[COL_COUNT] = {360, 0, 40, 40};

// The gap between the list and the text pane below it, in pixels.
constexpr int kListPaneGap = 2;

// How often and how long a window just shown looks for its frame.
constexpr int kFrameLookMs = 50;
constexpr int kFrameWaitMs = 1000;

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
  FitControls();
}

CMainDlg::~CMainDlg() = default;

void CMainDlg::SetPrompts(IUserPrompts* pPrompts) { m_pPrompts = pPrompts; }

IUserPrompts& CMainDlg::Prompts() { return m_pPrompts ? *m_pPrompts : m_desktopPrompts; }

void CMainDlg::BuildControls() {
  QWidget* pPrevious = nullptr;
  for (const ControlTemplate& row : MainDialogTemplate()) {
    QWidget* pControl = CreateControl(row, this);
    m_lstControls.push_back(pControl);
    if (pControl->focusPolicy() == Qt::NoFocus) continue;
    if (pPrevious) setTabOrder(pPrevious, pControl);
    pPrevious = pControl;
  }
}

void CMainDlg::FitControls() {
  // Placed only now: the combo boxes' items count, and OnInitDialog fills
  // them.
  m_sizeLayout = LayOutControls(MainDialogTemplate(), m_lstControls, DialogUnits(font()));
  m_nTextHeight = m_ctlText->height();
  m_nTextTopLeast = m_ctlText->y();
  resize(m_sizeLayout.expandedTo(LeastClientSize()));
  OnSize(width(), height());
}

void CMainDlg::DoDataExchange() {
  m_ctlText = Control<TextPane>(this, IDC_TEXT_VIEW);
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
  auto* pDropHighlight = new DropHighlight(this);
  qApp->installEventFilter(new FileDropFilter(
      this, [this](const QStringList& lst) { OnDropFiles(lst); },
      [pDropHighlight](bool bOver) { pDropHighlight->Show(bOver); }));
  InstallOpenCommand();
  InstallListMenus();

  const DialogUnits du(font());
  QHeaderView* pHeader = m_ctlResultList->horizontalHeader();
  for (int c = 0; c < COL_COUNT; ++c) {
    pHeader->setSectionResizeMode(c, QHeaderView::Interactive);
    pHeader->resizeSection(c, du.WidthFromTemplatePixels(kColumnWidths[c]));
  }
  m_nSortToggle = {1, 1, 0, 0};

  // Selections made here by the program notify nobody; only the value
  // edit's text below triggers a refresh.
  {
    const QSignalBlocker block(m_ctlMatchMode);
    AddMatchModes(m_ctlMatchMode);
    m_ctlMatchMode->setCurrentIndex(0);
  }
  {
    const QSignalBlocker block(m_ctlLengthMode);
    AddBoundModes(m_ctlLengthMode);
    m_ctlLengthMode->setCurrentIndex(m_ctlLengthMode->findText(QStringLiteral("最小"), Qt::MatchStartsWith));
  }
  m_ctlLengthValue->setEnabled(true);
  m_ctlLengthValue->setText(QStringLiteral("3"));  // refreshes the (empty) list: status 0/0
  {
    const QSignalBlocker block(m_ctlFreqMode);
    AddBoundModes(m_ctlFreqMode);
    m_ctlFreqMode->setCurrentIndex(-1);
  }

  m_ctlText->setFont(TextPaneFont());
  m_ctlText->document()->setDefaultFont(m_ctlText->font());
  QTextOption centred = m_ctlText->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  m_ctlText->document()->setDefaultTextOption(centred);

  {
    const QSignalBlocker block(m_ctlPriorityMode);
    // Each item carries its bKeyPhrase value for Analyze.
    AddSortedItem(m_ctlPriorityMode, QStringLiteral("キーワード優先"), 0);
    AddSortedItem(m_ctlPriorityMode, QStringLiteral("キーフレーズ優先"), 1);
    m_ctlPriorityMode->setCurrentIndex(m_ctlPriorityMode->findData(1));
  }
  {
    const QSignalBlocker block(m_ctlOutputOption);
    // Each item carries the bAllEntries value the export takes.
    AddSortedItem(m_ctlOutputOption, QStringLiteral("オプションを有効にする"), false);
    AddSortedItem(m_ctlOutputOption, QStringLiteral("すべて"), true);
    m_ctlOutputOption->setCurrentIndex(0);
  }
  m_ctlExcludeNonNoun->setChecked(true);
  m_ctlExcludeAlnum->setChecked(true);

  m_cfHighlight = QTextCharFormat();
  m_cfHighlight.setForeground(QColor(255, 0, 0));  // only the colour changes

  return true;
}

// ---- Window size -----------------------------------------------------------

void CMainDlg::resizeEvent(QResizeEvent* pEvent) {
  QDialog::resizeEvent(pEvent);
  OnSize(pEvent->size().width(), pEvent->size().height());
  PlaceAgainOnceFramed();
  OnGetMinMaxInfo();
}

void CMainDlg::moveEvent(QMoveEvent* pEvent) {
  QDialog::moveEvent(pEvent);
  PlaceAgainOnceFramed();
  OnGetMinMaxInfo();
}

void CMainDlg::showEvent(QShowEvent* pEvent) {
  QDialog::showEvent(pEvent);
  if (!m_bPlaced && windowHandle()) {
    // Shown for the first time: placed on its screen (later showings keep
    // where the user put it). The least size follows the screen.
    m_bPlaced = true;
    m_bAwaitFrame = true;
    connect(windowHandle(), &QWindow::screenChanged, this, &CMainDlg::OnGetMinMaxInfo);
    PlaceOnScreen();
    // A window manager frames the window around the client where it stands,
    // which tells the window nothing: it looks for the frame a few times
    // during its first second on the screen.
    auto* pLook = new QTimer(this);
    pLook->setInterval(kFrameLookMs);
    connect(pLook, &QTimer::timeout, this, [this, pLook, nLooks = 0]() mutable {
      PlaceAgainOnceFramed();
      if (!m_bAwaitFrame || ++nLooks * kFrameLookMs >= kFrameWaitMs) {
        m_bAwaitFrame = false;
        pLook->deleteLater();
      }
    });
    pLook->start();
  }
  OnGetMinMaxInfo();
}

void CMainDlg::PlaceAgainOnceFramed() {
  if (!m_bAwaitFrame || FrameMargins().isNull()) return;
  m_bAwaitFrame = false;
  PlaceOnScreen();
}

void CMainDlg::PlaceOnScreen() {
  const QScreen* pScreen = screen();
  if (!pScreen) return;
  const QSize sizeLeast = LeastClientSize();
  setMinimumSize(sizeLeast);
  setGeometry(PlaceClient(m_sizeLayout.expandedTo(sizeLeast), FrameMargins(), pScreen->availableGeometry()));
}

void CMainDlg::OnSize(int cx, int cy) {
  if (!m_ctlText || !m_ctlResultList || m_nTextHeight <= 0) return;
  // The text pane keeps its height, sits on the bottom edge and reaches the
  // right edge; the list keeps its width and ends 2 pixels above the pane.
  // Only a screen too small for the whole dialog makes the window shorter
  // than the option controls and the pane together: then the pane gets what
  // is left below the controls rather than covering them. (An empty client
  // area is a minimised window, which changes nothing.)
  int nTextHeight = m_nTextHeight;
  if (cy > 0 && cy < m_nTextTopLeast + m_nTextHeight) nTextHeight = qMax(0, cy - m_nTextTopLeast);
  const QRect rcText = m_ctlText->geometry();
  m_ctlText->setGeometry(rcText.left(), cy - nTextHeight, qMax(0, cx - rcText.left()), nTextHeight);
  const QRect rcList = m_ctlResultList->geometry();
  m_ctlResultList->setGeometry(rcList.left(), rcList.top(), rcList.width(),
                               qMax(0, cy - nTextHeight - kListPaneGap - rcList.top()));
}

QMargins CMainDlg::FrameMargins() const {
  // Known once the window manager has framed the window; none before. While
  // it is still framing, the frame it reports can be the client's offset in
  // a frame not yet sized (hundreds of pixels, or less than nothing): a
  // window placed by those came up larger than the screen and off it. Such a
  // frame counts as not yet known, and the window waits for the real one.
  const QWindow* pWindow = windowHandle();
  if (!pWindow || !pWindow->isVisible()) return {};
  const QMargins frame = pWindow->frameMargins();
  const QScreen* pScreen = screen();
  const QSize sizeScreen = pScreen ? pScreen->availableGeometry().size() : QSize();
  const bool bPlausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0 &&
                          (!pScreen || (frame.left() + frame.right() < sizeScreen.width() / 4 &&
                                        frame.top() + frame.bottom() < sizeScreen.height() / 4));
  return bPlausible ? frame : QMargins();
}

QSize CMainDlg::LeastClientSize() const {
  const QScreen* pScreen = screen();
  const QSize sizeAvailable = pScreen ? pScreen->availableGeometry().size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const QSize sizeMinWindow = DialogUnits(font()).FromTemplatePixels(kMinWindowTemplatePx);
  return lexorin::ui::LeastClientSize(sizeMinWindow, m_sizeLayout, FrameMargins(), sizeAvailable);
}

void CMainDlg::OnGetMinMaxInfo() {
  if (m_sizeLayout.isEmpty()) return;
  const QSize sizeLeast = LeastClientSize();
  if (minimumSize() != sizeLeast) setMinimumSize(sizeLeast);
}

}  // namespace lexorin::ui
