/*
 * Runs the corpus window: it gathers files, a reference and known terms, has CorpusRunner count
 * them, and has CorpusListBuilder make the filtered, sorted term list. Changes that affect the
 * counts go through Analyze and come back in ShowOutcome; changes to the filters, the order or the
 * known terms go to RebuildList. Both paths end in ShowList. m_pCorpus and m_pSources are the
 * newest analysis, while m_terms and m_pShownSources are what is on screen, so lookups, copying
 * and export use the shown pair. Selecting a term fills the concordance and the plot.
 */
#include "corpus_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QItemSelectionModel>
#include <QProgressBar>
#include <QScrollArea>
#include <QPushButton>
#include <QKeyEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "concordance_view.h"
#include "corpus_filter_bar.h"
#include "dispersion_plot.h"
#include "document_viewer.h"
#include "drop_highlight.h"
#include "edge_blank_delegate.h"
#include "failure_messages.h"
#include "file_drop_filter.h"
#include "glossary/context_lines.h"
#include "glossary/count_file.h"
#include "glossary/glossary_table.h"
#include "glossary/input_files.h"
#include "io/export_file.h"
#include "qt_text.h"
#include "text/text_encodings.h"

namespace lexorin::ui {
namespace {

// Groups digits the Japanese way whatever the system's locale: 1234567 becomes 1,234,567.
QString Number(std::uint64_t n) { return QLocale(QLocale::Japanese, QLocale::Japan).toString(qulonglong{n}); }

// RebuildList casts a TableColumn to a SortColumn, so the two enums must agree. Moving kTerm or
// kFreq in just one of them stops the build here instead of sorting by another column.
static_assert(static_cast<int>(TableColumn::kFreq) == static_cast<int>(SortColumn::kFreq) &&
                  static_cast<int>(TableColumn::kTerm) == static_cast<int>(SortColumn::kTerm),
              "the list columns the tool sorts by have its numbers");

// The first click on a column sorts numbers largest first, texts in order.
bool DescendingFirst(TableColumn nColumn) { return nColumn != TableColumn::kTerm && nColumn != TableColumn::kKind; }

// Why a reference could not be used, in the window's words.
QString ReferenceProblemText(const ReferenceProblem& problem) {
  const QString strPath = QDir::toNativeSeparators(QString::fromStdString(problem.strPath));
  switch (problem.nKind) {
    case ReferenceProblem::Kind::kCountFile:
      return QStringLiteral("参照コーパスのカウントファイルを読めません: ") + QString::fromStdString(problem.strWhy);
    case ReferenceProblem::Kind::kCountedOtherwise:
      // The two-argument arg fills both places in one pass, so a path that itself contains "%2"
      // comes out unchanged.
      return QStringLiteral("参照コーパス %1 は別の設定で数えられています (%2)。同じモードで数え直してください。")
          .arg(strPath, QString::fromStdString(problem.strWhy));
    case ReferenceProblem::Kind::kCannotMerge:
      return QStringLiteral("参照コーパスを合計できません: ") + QString::fromStdString(problem.strWhy);
    case ReferenceProblem::Kind::kNoTerms: return QStringLiteral("参照コーパスに用語がありません。");
    // Neither has a text, so the result is empty. ShowOutcome doesn't call this for kNone.
    case ReferenceProblem::Kind::kCancelled:
    case ReferenceProblem::Kind::kNone: break;
  }
  return {};
}

}  // namespace

CorpusWindow::CorpusWindow(bool bRestore, QWidget* pParent)
    : QWidget(pParent, Qt::Window), m_bRestore(bRestore), m_pElapsed(std::make_unique<QElapsedTimer>()) {
  setWindowTitle(QStringLiteral("Lexorin コーパス"));
  setObjectName(QStringLiteral("corpusWindow"));
  // Must come before BuildControls, which gives the controls their starting values from m_state.
  // Without bRestore the defaults stand, and closeEvent saves nothing.
  if (bRestore) m_state = LoadCorpusWindowState();
  BuildControls();
  connect(&m_runner, &CorpusRunner::done, this, &CorpusWindow::ShowOutcome);
  connect(&m_listBuilder, &CorpusListBuilder::built, this, [this] { ShowList(m_listBuilder.Take()); });
  m_pTick = new QTimer(this);
  // The runner's counters are polled ten times a second. Analyze starts the timer, and
  // ShowProgress stops it once nothing runs.
  m_pTick->setInterval(100);
  connect(m_pTick, &QTimer::timeout, this, &CorpusWindow::ShowProgress);
  m_bKnownMark = m_state.bKnownMark;
  m_view = m_state.view;
  m_ctlFilter->Show(m_view);
  // There is no corpus yet, so this shows an empty table at once, with its column titles, the kept
  // column widths and the hint to add files.
  RebuildList();
  // The geometry comes before the splitter because the default split is computed from width(): at
  // 1200 it gives 444 and 756.
  if (!m_state.geometry.isEmpty()) restoreGeometry(m_state.geometry);
  else resize(1200, 760);
  if (!m_state.splitter.isEmpty()) m_ctlSplitter->restoreState(m_state.splitter);
  else m_ctlSplitter->setSizes({width() * 37 / 100, width() * 63 / 100});
  if (!m_state.fileColumns.isEmpty()) m_ctlFiles->horizontalHeader()->restoreState(m_state.fileColumns);
}

// Destroying a unique_ptr needs the complete type of what it holds, and QElapsedTimer is included
// here.
CorpusWindow::~CorpusWindow() = default;

void CorpusWindow::SetPrompts(IUserPrompts* pPrompts) { m_pPrompts = pPrompts; }

// The prompts set by SetPrompts, or the window's own when that pointer is null. Save paths and
// warning boxes go through here; the dialogs that open files and folders call QFileDialog
// directly.
IUserPrompts& CorpusWindow::Prompts() { return m_pPrompts ? *m_pPrompts : m_desktopPrompts; }

// Creates the controls from m_state and connects them. The two combo boxes get their saved index
// before their signals are connected: Analyze and SetKnownMark would otherwise run half-way
// through and reach controls that don't exist yet, such as the cancel button or the terms view.
void CorpusWindow::BuildControls() {
  auto* pMain = new QVBoxLayout(this);

  // The commands over the file list.
  auto* pCommands = new QHBoxLayout;
  auto* pAddFiles = new QPushButton(QStringLiteral("ファイルを追加(&F)..."), this);
  auto* pAddFolder = new QPushButton(QStringLiteral("フォルダを追加(&D)..."), this);
  // No signal is connected to this box. AddPaths reads it when folders are added, and Analyze
  // reads it for the reference's folders, so toggling it has no effect until one of them runs.
  m_ctlRecurse = new QCheckBox(QStringLiteral("サブフォルダも(&S)"), this);
  m_ctlRecurse->setChecked(m_state.bRecurse);
  auto* pRemove = new QPushButton(QStringLiteral("削除(&R)"), this);
  m_ctlMode = new QComboBox(this);
  m_ctlMode->addItem(QStringLiteral("キーフレーズ優先"), 1);
  m_ctlMode->addItem(QStringLiteral("キーワード優先"), 0);
  // The mode is the item's data, 1 or 0, and not its index, so the items can change places without
  // changing what a saved state means.
  m_ctlMode->setCurrentIndex(m_ctlMode->findData(m_state.bKeyPhrase ? 1 : 0));
  auto* pAnalyze = new QPushButton(QStringLiteral("解析(&A)"), this);
  auto* pExport = new QPushButton(QStringLiteral("出力(&E)..."), this);
  for (QWidget* pWidget : std::initializer_list<QWidget*>{pAddFiles, pAddFolder, m_ctlRecurse, pRemove, m_ctlMode,
                                                          pAnalyze, pExport})
    pCommands->addWidget(pWidget);
  pCommands->addStretch(1);
  pMain->addLayout(pCommands);
  connect(pAddFiles, &QPushButton::clicked, this, &CorpusWindow::AddChosenFiles);
  connect(pAddFolder, &QPushButton::clicked, this, &CorpusWindow::AddChosenFolder);
  connect(pRemove, &QPushButton::clicked, this, &CorpusWindow::RemoveSelectedFiles);
  connect(pAnalyze, &QPushButton::clicked, this, &CorpusWindow::Analyze);
  connect(pExport, &QPushButton::clicked, this, &CorpusWindow::ExportTerms);
  // The mode changes how terms are counted, so a new mode needs a new analysis, not just a new
  // list.
  connect(m_ctlMode, &QComboBox::currentIndexChanged, this, &CorpusWindow::Analyze);

  m_ctlSplitter = new QSplitter(Qt::Horizontal, this);
  pMain->addWidget(m_ctlSplitter, 1);

  // Left: the files, the reference, the known terms.
  auto* pLeft = new QWidget(m_ctlSplitter);
  auto* pLeftLayout = new QVBoxLayout(pLeft);
  pLeftLayout->setContentsMargins(0, 0, 0, 0);
  m_ctlFiles = new QTableView(pLeft);
  m_ctlFiles->setObjectName(QStringLiteral("files"));
  m_ctlFiles->setModel(&m_files);
  m_ctlFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_ctlFiles->verticalHeader()->hide();
  m_ctlFiles->horizontalHeader()->setStretchLastSection(true);
  m_ctlFiles->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_ctlFiles, &QTableView::customContextMenuRequested, this, &CorpusWindow::ShowFileMenu);
  pLeftLayout->addWidget(m_ctlFiles, 1);

  auto* pReferenceBox = new QGroupBox(QStringLiteral("参照コーパス"), pLeft);
  auto* pReferenceLayout = new QVBoxLayout(pReferenceBox);
  m_ctlReference = new QLabel(pReferenceBox);
  m_ctlReference->setWordWrap(true);
  auto* pReferenceButtons = new QHBoxLayout;
  auto* pChooseReference = new QPushButton(QStringLiteral("選ぶ(&B)"), pReferenceBox);
  auto* pReferenceMenu = new QMenu(pChooseReference);
  // The number selects the dialog in ChooseReference: 0 for text files, 1 for a folder, 2 for
  // count files. A choice in any of the three ends in SetReference.
  pReferenceMenu->addAction(QStringLiteral("ファイル..."), this, [this] { ChooseReference(0); });
  pReferenceMenu->addAction(QStringLiteral("フォルダ..."), this, [this] { ChooseReference(1); });
  pReferenceMenu->addAction(QStringLiteral("カウントファイル..."), this, [this] { ChooseReference(2); });
  pChooseReference->setMenu(pReferenceMenu);
  auto* pSaveReference = new QPushButton(QStringLiteral("カウントファイルに保存..."), pReferenceBox);
  auto* pDropReference = new QPushButton(QStringLiteral("外す"), pReferenceBox);
  pReferenceButtons->addWidget(pChooseReference);
  pReferenceButtons->addWidget(pSaveReference);
  pReferenceButtons->addWidget(pDropReference);
  pReferenceButtons->addStretch(1);
  pReferenceLayout->addWidget(m_ctlReference);
  pReferenceLayout->addLayout(pReferenceButtons);
  pLeftLayout->addWidget(pReferenceBox);
  connect(pSaveReference, &QPushButton::clicked, this, &CorpusWindow::SaveReferenceCounts);
  connect(pDropReference, &QPushButton::clicked, this, [this] { SetReference({}); });

  auto* pKnownBox = new QGroupBox(QStringLiteral("既知の用語"), pLeft);
  auto* pKnownLayout = new QVBoxLayout(pKnownBox);
  m_ctlKnown = new QLabel(QStringLiteral("なし"), pKnownBox);
  m_ctlKnown->setWordWrap(true);
  auto* pKnownButtons = new QHBoxLayout;
  auto* pChooseKnown = new QPushButton(QStringLiteral("選ぶ(&K)..."), pKnownBox);
  auto* pDropKnown = new QPushButton(QStringLiteral("外す"), pKnownBox);
  m_ctlKnownUse = new QComboBox(pKnownBox);
  // The order matters: index 1 means marking, both in the handler connected below and in
  // SetKnownMark, which sets the index from the flag.
  m_ctlKnownUse->addItem(QStringLiteral("隠す"));
  m_ctlKnownUse->addItem(QStringLiteral("印を付ける"));
  m_ctlKnownUse->setCurrentIndex(m_state.bKnownMark ? 1 : 0);
  pKnownButtons->addWidget(pChooseKnown);
  pKnownButtons->addWidget(pDropKnown);
  pKnownButtons->addWidget(m_ctlKnownUse);
  pKnownButtons->addStretch(1);
  pKnownLayout->addWidget(m_ctlKnown);
  pKnownLayout->addLayout(pKnownButtons);
  pLeftLayout->addWidget(pKnownBox);
  connect(pChooseKnown, &QPushButton::clicked, this, &CorpusWindow::ChooseKnownTerms);
  connect(pDropKnown, &QPushButton::clicked, this, [this] { SetKnownFile({}); });
  connect(m_ctlKnownUse, &QComboBox::currentIndexChanged, this, [this](int n) { SetKnownMark(n == 1); });

  // Right: the filters, the terms, the concordance and the plot.
  auto* pRight = new QSplitter(Qt::Vertical, m_ctlSplitter);
  auto* pListPart = new QWidget(pRight);
  auto* pListLayout = new QVBoxLayout(pListPart);
  pListLayout->setContentsMargins(0, 0, 0, 0);
  m_ctlFilter = new CorpusFilterBar(pListPart);
  pListLayout->addWidget(m_ctlFilter);
  // A filter change leaves the counts alone, so the bar's settings are read into m_view and just
  // the list is built again.
  connect(m_ctlFilter, &CorpusFilterBar::changed, this, [this] {
    m_ctlFilter->Read(m_view);
    RebuildList();
  });
  m_ctlTerms = new QTableView(pListPart);
  m_ctlTerms->setObjectName(QStringLiteral("terms"));
  m_ctlTerms->setModel(&m_terms);
  // The delegate belongs to a section, not to a TableColumn. Section 0 is the term in every table,
  // because SetTable puts kTerm first.
  m_ctlTerms->setItemDelegateForColumn(0, new EdgeBlankDelegate(m_ctlTerms));
  m_ctlTerms->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_ctlTerms->verticalHeader()->hide();
  // Rows of one height: the view then never measures a million of them.
  m_ctlTerms->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_ctlTerms->verticalHeader()->setDefaultSectionSize(m_ctlTerms->fontMetrics().height() + 6);
  m_ctlTerms->horizontalHeader()->setSectionsClickable(true);
  m_ctlTerms->horizontalHeader()->setSortIndicatorShown(true);
  m_ctlTerms->horizontalHeader()->setDefaultSectionSize(m_ctlTerms->fontMetrics().horizontalAdvance(u'0') * 9);
  m_ctlTerms->setContextMenuPolicy(Qt::CustomContextMenu);
  // The view's own sorting stays off. A click changes the window's sort settings, and the builder
  // delivers sorted rows, so the model needs no sort().
  connect(m_ctlTerms->horizontalHeader(), &QHeaderView::sectionClicked, this, &CorpusWindow::SortBySection);
  // Widths by column, kept across tables and runs; the term's column starts wide.
  m_state.lstTermWidths.resize(static_cast<qsizetype>(TableColumn::kKnown) + 1);
  // Entry 0 belongs to the term. Entries the resize has added are 0, and ShowList leaves a column
  // with such an entry at the default section size.
  if (m_state.lstTermWidths[0] <= 0)
    m_state.lstTermWidths[0] = m_ctlTerms->fontMetrics().horizontalAdvance(QStringLiteral("キーワード")) * 3;
  // Widths are kept by TableColumn and not by section, as sections shift: kKnown is section 5
  // without a reference and section 8 with one. The bound is tested because ColumnAt doesn't check
  // its argument.
  connect(m_ctlTerms->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int nSection, int, int nSize) {
    if (nSection < m_terms.columnCount()) m_state.lstTermWidths[static_cast<qsizetype>(m_terms.ColumnAt(nSection))] = nSize;
  });
  connect(m_ctlTerms, &QTableView::customContextMenuRequested, this, &CorpusWindow::ShowTermMenu);
  // Ctrl+C copies whole rows, not the view's own one cell.
  m_ctlTerms->installEventFilter(this);
  pListLayout->addWidget(m_ctlTerms, 1);
  m_ctlStatus = new QLabel(pListPart);
  m_ctlStatus->setObjectName(QStringLiteral("status"));
  m_ctlStatus->setWordWrap(true);
  pListLayout->addWidget(m_ctlStatus);

  m_ctlDetail = new QTabWidget(pRight);
  m_ctlDetail->setObjectName(QStringLiteral("detail"));
  m_ctlConcordance = new ConcordanceView(m_ctlDetail);
  m_ctlDetail->addTab(m_ctlConcordance, QStringLiteral("用例"));
  auto* pPlotPage = new QWidget(m_ctlDetail);
  auto* pPlotLayout = new QVBoxLayout(pPlotPage);
  auto* pPlotScroll = new QScrollArea(pPlotPage);
  m_ctlPlot = new DispersionPlot(pPlotScroll);
  pPlotScroll->setWidget(m_ctlPlot);
  pPlotScroll->setWidgetResizable(true);
  auto* pSavePlot = new QPushButton(QStringLiteral("分布図を保存(&P)..."), pPlotPage);
  pPlotLayout->addWidget(pPlotScroll, 1);
  pPlotLayout->addWidget(pSavePlot, 0, Qt::AlignRight);
  m_ctlDetail->addTab(pPlotPage, QStringLiteral("分布図"));
  m_ctlViewer = new DocumentViewer(m_ctlDetail);
  m_ctlDetail->addTab(m_ctlViewer, QStringLiteral("本文"));
  connect(pSavePlot, &QPushButton::clicked, this, &CorpusWindow::SavePlotImage);
  // A tick shows its concordance line (on its tab); the selected line is the red tick.
  connect(m_ctlPlot, &DispersionPlot::tickClicked, this, [this](std::size_t nDocument, std::size_t nPosition) {
    m_ctlConcordance->SelectOccurrence(nDocument, nPosition);
    m_ctlDetail->setCurrentWidget(m_ctlConcordance);
  });
  connect(m_ctlConcordance, &ConcordanceView::currentOccurrenceChanged, m_ctlPlot, &DispersionPlot::SelectOccurrence);
  connect(m_ctlConcordance, &ConcordanceView::openAt, this, &CorpusWindow::OpenAt);
  // Has to follow setModel, which creates the selection model. Another setModel call would replace
  // that object, and this connection would be lost with it.
  connect(m_ctlTerms->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ShowOccurrences(current.isValid() ? current.row() : -1); });
  pRight->setStretchFactor(0, 3);
  pRight->setStretchFactor(1, 2);
  m_ctlSplitter->setStretchFactor(0, 2);
  m_ctlSplitter->setStretchFactor(1, 3);

  // The progress of an analysis, with its cancel button.
  auto* pProgress = new QHBoxLayout;
  m_ctlProgress = new QProgressBar(this);
  m_ctlProgress->setTextVisible(false);
  m_ctlProgressText = new QLabel(this);
  m_ctlCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  m_ctlCancel->setObjectName(QStringLiteral("cancel"));
  pProgress->addWidget(m_ctlProgress, 1);
  pProgress->addWidget(m_ctlProgressText, 1);
  pProgress->addWidget(m_ctlCancel);
  pMain->addLayout(pProgress);
  m_ctlProgress->setEnabled(false);
  m_ctlCancel->setEnabled(false);
  connect(m_ctlCancel, &QPushButton::clicked, this, &CorpusWindow::CancelAnalysis);

  // Files and folders dropped anywhere on the window are added.
  setAcceptDrops(true);
  auto* pDropHighlight = new DropHighlight(this);
  // Installed on the application, because Qt sends drag events to the child widget under the
  // pointer, where a filter on the window alone wouldn't see them.
  qApp->installEventFilter(new FileDropFilter(
      this, [this](const QStringList& lstPaths) { AddPaths(lstPaths); },
      [pDropHighlight](bool bOver) { pDropHighlight->Show(bOver); }));
  ShowReferenceText();
}

// What the caller passes wins over the saved state, separately for the reference and for the known
// terms. The reference is assigned directly and not through SetReference, which would start an
// analysis of its own before AddPaths starts one with the files. With neither paths nor a
// reference, nothing is analyzed.
void CorpusWindow::Begin(const CorpusStart& start) {
  m_lstReference = !start.lstReference.isEmpty() ? start.lstReference : m_state.lstReference;
  ShowReferenceText();
  const QString strKnown = !start.strKnownFile.isEmpty() ? start.strKnownFile : m_state.strKnownFile;
  if (!strKnown.isEmpty()) SetKnownFile(strKnown);
  if (!start.lstPaths.isEmpty()) AddPaths(start.lstPaths);
  else if (!m_lstReference.isEmpty()) Analyze();  // the reference is read, ready for the files
}

// Expands folders into files, adds them to the file list and analyzes the whole list again.
// Problems met on the way are reported, but they don't keep the other files from being added.
void CorpusWindow::AddPaths(const QStringList& lstPaths) {
  std::vector<std::string> lstNative;
  for (const QString& strPath : lstPaths) lstNative.push_back(ToFsPath(strPath).string());
  const InputFiles inputs = ExpandInputs(lstNative, m_ctlRecurse->isChecked());
  QStringList lstFiles;
  // The engine works with paths as file system bytes. decodeName turns them back into text by the
  // platform's rule, whereas fromStdString would take them for UTF-8.
  for (const std::string& strFile : inputs.lstFiles) lstFiles << QFile::decodeName(QByteArray::fromStdString(strFile));
  m_files.AddFiles(lstFiles);
  QStringList lstProblems;
  for (const std::string& strProblem : inputs.lstProblems) lstProblems << QString::fromStdString(strProblem);
  if (!inputs.lstCountFiles.empty())
    lstProblems << QStringLiteral("フォルダ内のカウントファイルは加えていません (参照コーパスに使えます): %1 個")
                       .arg(inputs.lstCountFiles.size());
  if (!lstPaths.isEmpty()) NoteFolder(lstPaths.front());
  Analyze();
  // After Analyze, which clears the last message.
  if (!lstProblems.isEmpty()) ShowMessage(lstProblems.join(u'\n'));
}

// Removing the last file goes through Analyze too, which clears the window if there is no
// reference either.
void CorpusWindow::RemoveFiles(const std::vector<int>& lstRows) {
  m_files.RemoveRows(lstRows);
  Analyze();
}

// The encoding is stored in the file model and reaches the next job through ReadOptions, so the
// files have to be analyzed again for it to count.
void CorpusWindow::SetFileEncoding(int nRow, TextEncoding nEncoding) {
  m_files.SetEncoding(nRow, nEncoding);
  Analyze();
}

// Replaces the reference; an empty list drops it. Files and reference travel in one job, so the
// files are counted again along with it.
void CorpusWindow::SetReference(const QStringList& lstPaths) {
  m_lstReference = lstPaths;
  // Dropped at once, before the label is written: ShowReferenceText adds the file and word counts
  // as long as m_pReference is set.
  if (lstPaths.isEmpty()) m_pReference.reset();
  ShowReferenceText();
  if (!lstPaths.isEmpty()) NoteFolder(lstPaths.front());
  // With a reference the list starts in keyness order again.
  m_bSortChosen = false;
  Analyze();
}

// Lists the chosen paths, one a line. The line with the numbers of files and words appears once an
// outcome has brought a reference that could be read.
void CorpusWindow::ShowReferenceText() {
  QStringList lstNames;
  for (const QString& strPath : m_lstReference) lstNames << QDir::toNativeSeparators(strPath);
  QString strText = lstNames.isEmpty() ? QStringLiteral("なし") : lstNames.join(u'\n');
  if (m_pReference)
    strText += QStringLiteral("\n%1 ファイル、%2 語").arg(Number(m_pReference->nFiles), Number(m_pReference->nSize));
  m_ctlReference->setText(strText);
}

// An empty path drops the known terms and counts as success. Otherwise the file is read into a
// local list first, so a failed read returns false and leaves the previous list, its label and the
// term list as they were.
bool CorpusWindow::SetKnownFile(const QString& strPath) {
  if (strPath.isEmpty()) {
    m_strKnownFile.clear();
    m_known.reset();
    m_ctlKnown->setText(QStringLiteral("なし"));
    RebuildList();
    return true;
  }
  CKnownTerms known;
  TextReadReport report;
  std::string strError, strDoubt;
  if (!ReadKnownTerms(ToFsPath(strPath), TextReadOptions{}, &known, &report, &strError, &strDoubt)) {
    // The report tells two failures apart: the text itself couldn't be read, or it was read but
    // didn't give a list of terms, in which case strError holds the reason.
    ShowMessage(report.nStatus != TextReadReport::kOk
                    ? ReadFailureMessage(strPath, TextEncoding::kAuto, report)
                    : QStringLiteral("既知の用語のファイル %1 を読めません: %2")
                          .arg(QDir::toNativeSeparators(strPath), QString::fromStdString(strError)));
    return false;
  }
  m_strKnownFile = strPath;
  // Shared as const because a list request holds the same object. A change puts a new object in
  // its place and leaves the one a build may be using untouched.
  m_known = std::make_shared<const CKnownTerms>(std::move(known));
  m_ctlKnown->setText(QStringLiteral("%1\n%2 語").arg(QDir::toNativeSeparators(strPath), Number(m_known->size())));
  NoteFolder(strPath);
  RebuildList();
  // A doubt doesn't reject the file: the list is already in use, and the user is just told.
  if (!strDoubt.empty()) ShowMessage(QString::fromStdString(strDoubt));
  return true;
}

void CorpusWindow::SetKnownMark(bool bMark) {
  m_bKnownMark = bMark;
  {
    // Without the blocker a changed index would fire the combo box's signal, which calls
    // SetKnownMark again, and the list would be built twice.
    const QSignalBlocker block(m_ctlKnownUse);
    m_ctlKnownUse->setCurrentIndex(bMark ? 1 : 0);
  }
  RebuildList();
}

// Counts the files and the reference again from the window's current settings. Unless there is
// nothing to count, the corpus and the list stay as they are until ShowOutcome brings the new
// result, which is why a cancelled run loses nothing.
void CorpusWindow::Analyze() {
  m_strMessage.clear();
  CorpusJob job;
  job.lstFiles = m_files.Paths();
  job.lstRead = m_files.ReadOptions();
  const bool bKeyPhrase = m_ctlMode->currentData().toInt() != 0;
  // The window's files are a corpus: terms folded as for a glossary, each
  // document's terms and positions kept in the compact log (the selected
  // term's concordance and plot are looked up there; the context lines of a
  // CSV or TBX export are cut from it when it is written, which takes far
  // less memory than keeping them all).
  job.options.bKeyPhrase = bKeyPhrase ? 1 : 0;
  job.options.bFoldBlanks = true;
  job.options.nDetail = CorpusDetail::kPostings;
  job.options.bKeepContext = false;
  for (const QString& strPath : m_lstReference) job.reference.lstPaths.push_back(ToFsPath(strPath).string());
  job.reference.bRecurse = m_ctlRecurse->isChecked();
  // The mode and the folding repeat the options of the files. Frequencies counted under different
  // settings can't be compared, and a reference counted otherwise is reported as
  // kCountedOtherwise.
  job.reference.bKeyPhrase = bKeyPhrase;
  job.reference.bFoldBlanks = true;
  // With neither files nor a reference there is no job and so no outcome. The old results are
  // dropped here, and analyzed is emitted so that a listener still hears of the end. With just a
  // reference the job runs.
  if (job.lstFiles.empty() && job.reference.lstPaths.empty()) {
    m_runner.Cancel();
    m_pCorpus.reset();
    m_pReference.reset();
    ShowProgress();
    RebuildList();
    emit analyzed();
    return;
  }
  // The speed shown by ShowProgress is measured from this moment, so the clock restarts with each
  // job.
  m_pElapsed->start();
  m_runner.Start(std::move(job));
  m_ctlCancel->setEnabled(true);
  m_ctlProgress->setEnabled(true);
  m_pTick->start();
  ShowProgress();
}

// Analyze hasn't touched the corpus, so the list on screen still holds. The signal is emitted
// because a listener waiting for the analysis should also hear that it ended this way. Does
// nothing when no analysis runs.
void CorpusWindow::CancelAnalysis() {
  if (!m_runner.IsRunning()) return;
  m_runner.Cancel();
  m_pTick->stop();
  ShowProgress();
  ShowMessage(QStringLiteral("解析をキャンセルしました。一覧は前のままです。"));
  emit analyzed();
}

// Called by the timer and at the start and end of a run. When nothing runs, it stops the timer and
// returns the bar and its text to their idle state.
void CorpusWindow::ShowProgress() {
  const bool bRunning = m_runner.IsRunning();
  m_ctlCancel->setEnabled(bRunning);
  m_ctlProgress->setEnabled(bRunning);
  if (!bRunning) {
    m_pTick->stop();
    m_ctlProgress->setRange(0, 1);
    m_ctlProgress->setValue(0);
    m_ctlProgressText->clear();
    return;
  }
  const std::size_t nTotal = m_runner.FilesTotal(), nDone = m_runner.FilesDone();
  // At least 1, because Qt draws a range of 0 to 0 as a busy bar without a value.
  m_ctlProgress->setRange(0, static_cast<int>(std::max<std::size_t>(nTotal, 1)));
  m_ctlProgress->setValue(static_cast<int>(std::min(nDone, nTotal)));
  // At least one millisecond, so the division below can't be by zero. For example, 5,000,000 units
  // after 2,500 ms give 2.5 seconds and 2,000,000 units a second.
  const double dSeconds = std::max<qint64>(m_pElapsed->elapsed(), 1) / 1000.0;
  m_ctlProgressText->setText(QStringLiteral("%1 / %2 ファイル、毎秒 %3 符号単位")
                                 .arg(Number(nDone), Number(nTotal),
                                      Number(static_cast<std::uint64_t>(m_runner.UnitsDone() / dSeconds))));
}

// Takes over the result of an analysis: first the file list and the messages, then the corpus, the
// reference and the sources, which RebuildList hands to the builder. The term list itself changes
// later, in ShowList.
void CorpusWindow::ShowOutcome(std::shared_ptr<CorpusOutcome> pOutcome) {
  m_pTick->stop();
  ShowProgress();
  m_files.ApplyReports(pOutcome->lstFiles, pOutcome->lstReports);
  // The file list's columns fit their texts once, unless widths were kept.
  if (m_state.fileColumns.isEmpty() && !pOutcome->lstReports.empty()) {
    m_ctlFiles->resizeColumnsToContents();
    // Keeping the state makes it non-empty, so the test above fails from now on and later analyses
    // leave the widths to the user.
    m_state.fileColumns = m_ctlFiles->horizontalHeader()->saveState();
  }
  QStringList lstMessages;
  if (!pOutcome->strFailure.empty())
    lstMessages << QStringLiteral("解析を続けられません: ") + QString::fromStdString(pOutcome->strFailure);
  if (pOutcome->referenceProblem.nKind != ReferenceProblem::Kind::kNone)
    lstMessages << ReferenceProblemText(pOutcome->referenceProblem);
  if (pOutcome->nReferenceSkipped > 0)
    lstMessages << QStringLiteral("参照コーパスの %1 ファイルを読めませんでした。").arg(pOutcome->nReferenceSkipped);
  if (pOutcome->run.nSkipped > 0)
    lstMessages << QStringLiteral("%1 ファイルを読めませんでした (一覧に理由があります)。").arg(pOutcome->run.nSkipped);
  // May be null, for instance after a failure; RebuildList then shows an empty list.
  m_pCorpus = pOutcome->pCorpus;
  m_pReference = pOutcome->pReference;
  // A new object for each outcome, because m_pShownSources may still share the last one with the
  // list on screen while the new list is being built.
  auto pSources = std::make_shared<CorpusSources>();
  pSources->lstFiles = pOutcome->lstFiles;
  // Defaults for files without a report. With three files and reports for 0 and 2, file 1 stays at
  // kAuto with 0 units. The three lists share one index, the file's number.
  pSources->lstReadIn.assign(pSources->lstFiles.size(), TextEncoding::kAuto);
  pSources->lstUnits.assign(pSources->lstFiles.size(), 0);
  for (const CorpusFileReport& report : pOutcome->lstReports) {
    if (report.nFile >= pSources->lstFiles.size()) continue;
    pSources->lstReadIn[report.nFile] = report.read.nEncoding;
    pSources->lstUnits[report.nFile] = report.nUnits;
  }
  m_pSources = std::move(pSources);
  ShowReferenceText();
  m_strMessage = lstMessages.join(u'\n');
  m_ctlStatus->setText(StatusText());  // the counts follow with the list
  // The list may still have to be built. ShowList emits analyzed once the new rows can be seen, so
  // a listener doesn't find the old ones.
  m_bAnalyzedPending = true;
  RebuildList();
}

// Fills the concordance and the plot for a row; -1 or a row out of range empties both. The row's
// entry belongs to the shown corpus, so the lookup uses that corpus and its sources, not m_pCorpus
// and m_pSources, which may already be a newer analysis.
void CorpusWindow::ShowOccurrences(int nRow) {
  const TermRow* pRow = m_terms.Corpus() && m_pShownSources ? m_terms.RowAt(nRow) : nullptr;
  m_occurrences = pRow ? FindOccurrences(*m_terms.Corpus(), *pRow->pEntry, *m_pShownSources) : TermOccurrences();
  // OpenAt needs the length later to mark the term in the text.
  m_nShownTermLength = pRow ? pRow->pEntry->GetLength() : 0;
  m_ctlConcordance->ShowLines(m_occurrences.lstLines, m_occurrences.lstNames);
  m_ctlPlot->ShowTerm(m_occurrences.lstNames, m_occurrences.lstLengths, m_occurrences.lstPositions);
  if (!m_occurrences.strProblem.isEmpty()) ShowMessage(m_occurrences.strProblem);
}

// nDocument counts within the occurrences on show, and lstDocs turns it into the file's number in
// the sources: if lstDocs is {2, 5}, document 1 is file 5.
void CorpusWindow::OpenAt(std::size_t nDocument, std::size_t nPosition) {
  if (nDocument >= m_occurrences.lstDocs.size() || !m_pShownSources) return;
  // The file read again: the occurrences keep no texts.
  const std::size_t nDoc = m_occurrences.lstDocs[nDocument];
  std::u16string strText;
  QString strProblem;
  if (!ReadSource(*m_pShownSources, nDoc, &strText, &strProblem)) {
    ShowMessage(strProblem);
    return;
  }
  // The position comes from the analysis, the text from the disk now. A term of 4 units at 98
  // needs 102 units, so a file since cut to 100 is refused here instead of marking past its end.
  if (nPosition + m_nShownTermLength > strText.size()) {
    ShowMessage(QStringLiteral("解析の後でファイルが変わりました。もう一度解析してください。"));
    return;
  }
  m_ctlViewer->ShowText(QFile::decodeName(QByteArray::fromStdString(m_pShownSources->lstFiles[nDoc])), ToQString(strText),
                        nPosition, m_nShownTermLength);
  m_ctlDetail->setCurrentWidget(m_ctlViewer);
}

bool CorpusWindow::SavePlot(const QString& strPath, bool bSvg) {
  QString strError;
  if (bSvg ? m_ctlPlot->SaveSvg(strPath, &strError) : m_ctlPlot->SavePng(strPath, &strError)) return true;
  Prompts().ShowMessage(this, strError, windowTitle(), MessageIcon::Warning);
  return false;
}

void CorpusWindow::SavePlotImage() {
  SaveRequest request;
  request.strDefaultSuffix = QStringLiteral("png");
  request.strInitialName = QStringLiteral("*.png");
  request.strSuggestedPath = QDir(StartFolder()).filePath(QStringLiteral("dispersion.png"));
  request.lstNameFilters = {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")};
  request.lstSuffixes = {QStringLiteral("png"), QStringLiteral("svg")};
  const SaveChoice choice = Prompts().AskSavePath(this, request);
  // The chosen filter decides the format, not the suffix typed: index 1 is the SVG entry of
  // lstNameFilters.
  if (!choice.strPath.isEmpty()) SavePlot(choice.strPath, choice.nFilter == 1);
}

// Marks the order as the user's choice, so RebuildList stops choosing one by itself until
// SetReference clears the mark.
void CorpusWindow::SortBy(TableColumn nColumn, bool bDescending) {
  m_bSortChosen = true;
  m_nSortColumn = nColumn;
  m_bSortDescending = bDescending;
  RebuildList();
}

void CorpusWindow::SortBySection(int nSection) {
  if (nSection < 0 || nSection >= m_terms.columnCount()) return;
  const TableColumn nColumn = m_terms.ColumnAt(nSection);
  // A click on the column already sorted by turns the order round, even if that order was the
  // default. Starting from length, a first click on frequency sorts descending and a second
  // ascending.
  const bool bDescending = nColumn == m_nSortColumn ? !m_bSortDescending : DescendingFirst(nColumn);
  SortBy(nColumn, bDescending);
}

// Settles which column to sort by, then hands the builder a request with everything it needs.
// Except for an empty list, the rows don't change here: they arrive with the built signal, or
// earlier if WaitForList fetches them.
void CorpusWindow::RebuildList() {
  // Keyness order while the user has chosen none and a reference is read.
  if (!m_bSortChosen) {
    // A reference gives log-likelihood, descending; without one the order is length, not
    // descending.
    m_nSortColumn = m_pReference ? TableColumn::kLogLikelihood : TableColumn::kLength;
    m_bSortDescending = m_pReference != nullptr;
  }
  // The chosen column may have gone with the reference. The order falls back to length, and a
  // choice made by the user still counts as made.
  if (!m_pReference && (m_nSortColumn == TableColumn::kRefFreq || m_nSortColumn == TableColumn::kLogLikelihood ||
                        m_nSortColumn == TableColumn::kLogRatio)) {
    m_nSortColumn = TableColumn::kLength;
    m_bSortDescending = false;
  }
  if (m_nSortColumn == TableColumn::kKnown && !(m_known && m_bKnownMark)) {
    m_nSortColumn = TableColumn::kLength;  // the column is gone
    m_bSortDescending = false;
  }

  // An empty list needs no building, so it is shown directly and not through the built signal.
  if (!m_pCorpus) {
    m_listBuilder.Drop();
    ShowList({});
    return;
  }
  // The tool's orders where it has them (--sort, --reverse), so that an
  // export is its output; the others over the built rows.
  switch (m_nSortColumn) {
    case TableColumn::kTerm:
    case TableColumn::kKind:
    case TableColumn::kLength:
    case TableColumn::kFreq:
      // The cast holds because the enums agree on these numbers (see the static_assert). For these
      // columns, reversed means descending.
      m_view.nSort = static_cast<SortColumn>(m_nSortColumn);
      m_view.bReverse = m_bSortDescending;
      break;
    case TableColumn::kLogLikelihood:
      m_view.nSort = SortColumn::kKeyness;
      // The flag is the other way round here: the unreversed keyness order stands for descending.
      // The default with a reference, descending, therefore gives bReverse false.
      m_view.bReverse = !m_bSortDescending;
      break;
    default:
      // Documents, reference frequency, log ratio and the known mark come here. The view asks for
      // no order, and the builder gets the column and the direction in the request's own fields.
      m_view.nSort = SortColumn::kNone;
      m_view.bReverse = false;
      break;
  }
  ListRequest request;
  // The request holds shared pointers of its own, so a later analysis or known-terms file can
  // replace the window's while this list is being built.
  request.pCorpus = m_pCorpus;
  request.pSources = m_pSources;
  request.pReference = m_pReference;
  request.pKnown = m_known;
  request.bKnownMark = m_bKnownMark;
  request.view = m_view;
  request.nSortColumn = m_nSortColumn;
  request.bSortDescending = m_bSortDescending;
  m_listBuilder.Start(std::move(request));
  // The click is answered at once; the rows follow.
  if (const int nSection = m_terms.SectionOf(m_nSortColumn); nSection >= 0)
    m_ctlTerms->horizontalHeader()->setSortIndicator(nSection, m_bSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// Shows the list Finish returns, if there is one; otherwise the list on screen stays. Callers that
// need the rows for the current settings, such as an export, call this first.
void CorpusWindow::WaitForList() {
  if (std::optional<BuiltList> list = m_listBuilder.Finish()) ShowList(std::move(*list));
}

// The one place where the shown list changes. Sources, corpus and table are replaced together,
// since occurrences and exports look up the table's rows in that corpus and those sources.
void CorpusWindow::ShowList(BuiltList list) {
  m_pShownSources = std::move(list.pSources);
  // The model reset clears the view's selection without a currentRowChanged signal, so the
  // concordance and the plot have to be emptied explicitly afterwards.
  m_terms.SetTable(std::move(list.pCorpus), std::move(list.table));
  ShowOccurrences(-1);  // a new list has nothing selected
  // A new table resets the header: each column gets its width back.
  const QList<int> lstWidths = m_state.lstTermWidths;
  // Works from a copy of the widths, because resizeSection fires sectionResized and its handler
  // writes to m_state.lstTermWidths.
  for (int nSection = 0; nSection < m_terms.columnCount(); ++nSection) {
    const auto nColumn = static_cast<qsizetype>(m_terms.ColumnAt(nSection));
    if (nColumn < lstWidths.size() && lstWidths[nColumn] > 0)
      m_ctlTerms->horizontalHeader()->resizeSection(nSection, lstWidths[nColumn]);
  }
  // Gives -1 if this table lacks the sort column, and Qt then shows no arrow.
  const int nSection = m_terms.SectionOf(m_nSortColumn);
  m_ctlTerms->horizontalHeader()->setSortIndicator(nSection, m_bSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  m_ctlStatus->setText(StatusText());
  // The flag lets one outcome emit the signal once; lists rebuilt later for a filter or an order
  // don't repeat it.
  if (m_bAnalyzedPending) {
    m_bAnalyzedPending = false;
    emit analyzed();
  }
}

// With 120 rows shown from 3400 terms in 12 files, the first line reads "120 語を表示 (全 3,400 語、12
// ファイル)". Messages follow below it.
QString CorpusWindow::StatusText() const {
  QString strText;
  if (const CCorpusStore* pCorpus = m_terms.Corpus())
    strText = QStringLiteral("%1 語を表示 (全 %2 語、%3 ファイル)")
                  .arg(Number(static_cast<std::uint64_t>(m_terms.rowCount())), Number(pCorpus->m_lstTerms.size()),
                       Number(pCorpus->m_nDocuments));
  else
    strText = QStringLiteral("ファイルやフォルダを追加するか、ここにドロップしてください。");
  if (!m_strMessage.isEmpty()) strText += u'\n' + m_strMessage;
  return strText;
}

// Adds to the messages already there, so one problem doesn't hide another. They start afresh in
// Analyze and in ShowOutcome.
void CorpusWindow::ShowMessage(const QString& strText) {
  m_strMessage = m_strMessage.isEmpty() ? strText : m_strMessage + u'\n' + strText;
  m_ctlStatus->setText(StatusText());
}

QString CorpusWindow::StartFolder() const {
  return m_state.strLastFolder.isEmpty() ? QDir::homePath() : m_state.strLastFolder;
}

// A folder is kept itself, a file by the folder it is in: /data/a.txt gives /data.
void CorpusWindow::NoteFolder(const QString& strPath) {
  const QFileInfo info(strPath);
  m_state.strLastFolder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

void CorpusWindow::AddChosenFiles() {
  const QStringList lstPaths =
      QFileDialog::getOpenFileNames(this, QStringLiteral("ファイルを追加"), StartFolder(),
                                    QStringLiteral("テキスト (*.txt);;すべてのファイル (*)"));
  if (!lstPaths.isEmpty()) AddPaths(lstPaths);
}

void CorpusWindow::AddChosenFolder() {
  const QString strFolder = QFileDialog::getExistingDirectory(this, QStringLiteral("フォルダを追加"), StartFolder());
  if (!strFolder.isEmpty()) AddPaths({strFolder});
}

void CorpusWindow::RemoveSelectedFiles() {
  std::vector<int> lstRows;
  for (const QModelIndex& index : m_ctlFiles->selectionModel()->selectedRows()) lstRows.push_back(index.row());
  if (!lstRows.empty()) RemoveFiles(lstRows);
}

// On a row, the encoding entries apply to the row under the pointer, while the remove entry
// applies to the selected rows. Off the rows, just the two add commands are offered.
void CorpusWindow::ShowFileMenu(const QPoint& pos) {
  const QModelIndex index = m_ctlFiles->indexAt(pos);
  QMenu menu(this);
  if (index.isValid()) {
    QMenu* pEncoding = menu.addMenu(QStringLiteral("文字コードを指定(&E)"));
    const int nRow = index.row();
    pEncoding->addAction(QStringLiteral("自動判別"), this, [this, nRow] { SetFileEncoding(nRow, TextEncoding::kAuto); });
    for (TextEncoding nEncoding : NamedEncodings())
      pEncoding->addAction(QString::fromLatin1(EncodingName(nEncoding)), this,
                           [this, nRow, nEncoding] { SetFileEncoding(nRow, nEncoding); });
    menu.addAction(QStringLiteral("削除(&R)"), this, &CorpusWindow::RemoveSelectedFiles);
    menu.addSeparator();
  }
  menu.addAction(QStringLiteral("ファイルを追加(&F)..."), this, &CorpusWindow::AddChosenFiles);
  menu.addAction(QStringLiteral("フォルダを追加(&D)..."), this, &CorpusWindow::AddChosenFolder);
  // For a scrolling view Qt gives the menu's position in the viewport's coordinates, so it is the
  // viewport that maps it to the screen.
  menu.exec(m_ctlFiles->viewport()->mapToGlobal(pos));
}

void CorpusWindow::ChooseReference(int nKind) {
  QStringList lstPaths;
  if (nKind == 1) {
    const QString strFolder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("参照コーパスのフォルダ"), StartFolder());
    if (!strFolder.isEmpty()) lstPaths << strFolder;
  } else {
    lstPaths = QFileDialog::getOpenFileNames(
        this, nKind == 2 ? QStringLiteral("参照コーパスのカウントファイル") : QStringLiteral("参照コーパスのファイル"),
        StartFolder(),
        nKind == 2 ? QStringLiteral("カウントファイル (*.counts);;すべてのファイル (*)")
                   : QStringLiteral("テキスト (*.txt);;すべてのファイル (*)"));
  }
  // A cancelled dialog must stop here: SetReference would take the empty list as an order to drop
  // the reference.
  if (!lstPaths.isEmpty()) SetReference(lstPaths);
}

// Writes the counts of the current reference as a count file, which can be chosen as a reference
// in its own right. Returns false after telling the user when there is no reference or the write
// fails.
bool CorpusWindow::SaveReference(const QString& strPath) {
  if (!m_pReference) {
    ShowMessage(QStringLiteral("保存する参照コーパスがありません。"));
    return false;
  }
  // Never onto a file of the reference itself.
  std::vector<platform::FileIdentity> lstSources;
  for (const QString& strSource : m_lstReference)
    if (auto identity = platform::FileIdentity::Of(ToFsPath(strSource))) lstSources.push_back(*identity);
  const WriteResult result = WriteBytesFile(ToFsPath(strPath), FormatCountFile(*m_pReference), lstSources);
  if (!result) {
    Prompts().ShowMessage(this, WriteFailureMessage(strPath, result), windowTitle(), MessageIcon::Warning);
    return false;
  }
  return true;
}

void CorpusWindow::SaveReferenceCounts() {
  // Tested before the dialog, so the user isn't asked for a path in vain. SaveReference makes the
  // same test for callers that come with a path.
  if (!m_pReference) {
    ShowMessage(QStringLiteral("保存する参照コーパスがありません。"));
    return;
  }
  SaveRequest request;
  request.strDefaultSuffix = QStringLiteral("counts");
  request.strInitialName = QStringLiteral("*.counts");
  request.strSuggestedPath = QDir(StartFolder()).filePath(QStringLiteral("reference.counts"));
  request.lstNameFilters = {QStringLiteral("カウントファイル (*.counts)")};
  request.lstSuffixes = {QStringLiteral("counts")};
  const SaveChoice choice = Prompts().AskSavePath(this, request);
  if (!choice.strPath.isEmpty()) SaveReference(choice.strPath);
}

void CorpusWindow::ChooseKnownTerms() {
  const QString strPath = QFileDialog::getOpenFileName(
      this, QStringLiteral("既知の用語"), StartFolder(),
      QStringLiteral("用語の一覧 (*.txt *.tsv *.csv *.tbx *.counts);;すべてのファイル (*)"));
  if (!strPath.isEmpty()) SetKnownFile(strPath);
}

// Writes the whole shown list in the given format. Returns false after telling the user why when
// there is no list, a source can't be read again or the write fails.
bool CorpusWindow::ExportTo(const QString& strPath, CorpusExportFormat nFormat) {
  WaitForList();  // the list the settings ask for, not one they replaced
  const CCorpusStore* pCorpus = m_terms.Corpus();
  if (!pCorpus || !m_pShownSources) {
    ShowMessage(QStringLiteral("出力する一覧がありません。"));
    return false;
  }
  // Never onto one of the files the list was made from.
  std::vector<platform::FileIdentity> lstSources;
  for (const CorpusFile& file : m_files.Files())
    if (auto identity = platform::FileIdentity::Of(ToFsPath(file.strPath))) lstSources.push_back(*identity);
  std::string bytes;
  if (nFormat == CorpusExportFormat::kCsv || nFormat == CorpusExportFormat::kCsvBom ||
      nFormat == CorpusExportFormat::kTbx) {
    // These carry each term's first context line, cut from the files again.
    TermTable table = m_terms.Table();
    const CorpusSources& sources = *m_pShownSources;
    std::vector<TextReadOptions> lstRead(sources.lstReadIn.size());
    // The files are read with the encodings the analysis reported. The stored positions count
    // units of that decoded text, and another decoding could move them to other characters.
    for (std::size_t i = 0; i < lstRead.size(); ++i) lstRead[i].nEncoding = sources.lstReadIn[i];
    std::string strError;
    if (!AddContextLines(table, *pCorpus, sources.lstFiles, lstRead, &strError)) {
      Prompts().ShowMessage(this,
                            QStringLiteral("文脈を取り出すファイルを読めません。もう一度解析してください。\n\n") +
                                QString::fromStdString(strError),
                            windowTitle(), MessageIcon::Warning);
      // Nothing has been written yet, so a file already at the target path stays as it was.
      return false;
    }
    bytes = CorpusExportBytes(table, *pCorpus, nFormat);
  } else {
    bytes = CorpusExportBytes(m_terms.Table(), *pCorpus, nFormat);
  }
  const WriteResult result = WriteBytesFile(ToFsPath(strPath), bytes, lstSources);
  if (!result) {
    Prompts().ShowMessage(this, WriteFailureMessage(strPath, result), windowTitle(), MessageIcon::Warning);
    return false;
  }
  return true;
}

// Filters and suffixes come from the same export functions as the format, which is looked up by
// the index of the filter chosen in the dialog.
void CorpusWindow::ExportTerms() {
  SaveRequest request;
  request.strDefaultSuffix = QStringLiteral("tsv");
  request.strInitialName = QStringLiteral("*.tsv");
  request.strSuggestedPath = QDir(StartFolder()).filePath(QStringLiteral("terms.tsv"));
  request.lstNameFilters = CorpusExportNameFilters();
  request.lstSuffixes = CorpusExportSuffixes();
  const SaveChoice choice = Prompts().AskSavePath(this, request);
  if (!choice.strPath.isEmpty()) ExportTo(choice.strPath, CorpusExportFormatAt(choice.nFilter));
}

// Copying everything first waits for the list the settings ask for. Copying the selection must not
// wait: showing a new table clears the selection, and nothing would be left to copy.
void CorpusWindow::CopyRows(bool bAll) {
  // The rows as the TSV export writes them, so a paste is the export's lines.
  if (bAll) WaitForList();
  const CCorpusStore* pCorpus = m_terms.Corpus();
  if (!pCorpus) return;
  TermTable part;
  const TermTable& table = m_terms.Table();
  // The flags say which optional columns the table has, so they go along with the rows; otherwise
  // the pasted lines could differ from the export's columns.
  part.bDocs = table.bDocs;
  part.bKeyness = table.bKeyness;
  part.bKnown = table.bKnown;
  if (bAll) {
    part.lstRows = table.lstRows;
  } else {
    std::vector<int> lstRows;
    for (const QModelIndex& index : m_ctlTerms->selectionModel()->selectedRows()) lstRows.push_back(index.row());
    // The selection model doesn't promise list order. Rows selected as 7, 2, 5 are copied as 2, 5,
    // 7.
    std::sort(lstRows.begin(), lstRows.end());
    for (int nRow : lstRows)
      if (const TermRow* pRow = m_terms.RowAt(nRow)) part.lstRows.push_back(*pRow);
  }
  // With nothing to copy, the clipboard keeps what it has.
  if (part.lstRows.empty()) return;
  QApplication::clipboard()->setText(QString::fromStdString(CorpusExportBytes(part, *pCorpus, CorpusExportFormat::kTsv)));
}

// Adds to a copy, because a list being built may share the present one. The added terms stay in
// memory: the known-terms file isn't written, and CurrentState keeps just its path.
void CorpusWindow::AddSelectedToKnown() {
  auto pKnown = m_known ? std::make_shared<CKnownTerms>(*m_known) : std::make_shared<CKnownTerms>();
  for (const QModelIndex& index : m_ctlTerms->selectionModel()->selectedRows())
    if (const TermRow* pRow = m_terms.RowAt(index.row())) pKnown->Add(pRow->pEntry->GetText());
  m_known = std::move(pKnown);
  m_ctlKnown->setText(QStringLiteral("%1\n%2 語")
                          .arg(m_strKnownFile.isEmpty() ? QStringLiteral("(この画面で加えた用語)")
                                                        : QDir::toNativeSeparators(m_strKnownFile),
                               Number(m_known->size())));
  // Depending on the known-terms setting, the terms just added are now hidden or marked.
  RebuildList();
}

void CorpusWindow::ShowTermMenu(const QPoint& pos) {
  QMenu menu(this);
  const bool bSelected = m_ctlTerms->selectionModel()->hasSelection();
  QAction* pCopy = menu.addAction(QStringLiteral("コピー(&C)"), this, [this] { CopyRows(false); });
  pCopy->setEnabled(bSelected);
  menu.addAction(QStringLiteral("すべてコピー(&A)"), this, [this] { CopyRows(true); })->setEnabled(m_terms.rowCount() > 0);
  menu.addAction(QStringLiteral("既知の用語に加える(&K)"), this, &CorpusWindow::AddSelectedToKnown)->setEnabled(bSelected);
  menu.addSeparator();
  menu.addAction(QStringLiteral("出力(&E)..."), this, &CorpusWindow::ExportTerms)->setEnabled(m_terms.Corpus() != nullptr);
  menu.exec(m_ctlTerms->viewport()->mapToGlobal(pos));
}

// Starts from m_state, where the last folder and the term column widths are kept up to date as
// they change. The rest is read from the members and controls that hold it now.
CorpusWindowState CorpusWindow::CurrentState() const {
  CorpusWindowState state = m_state;
  state.lstReference = m_lstReference;
  state.strKnownFile = m_strKnownFile;
  state.bKnownMark = m_bKnownMark;
  state.bRecurse = m_ctlRecurse->isChecked();
  state.bKeyPhrase = m_ctlMode->currentData().toInt() != 0;
  state.view = m_view;
  state.geometry = saveGeometry();
  state.splitter = m_ctlSplitter->saveState();
  state.fileColumns = m_ctlFiles->horizontalHeader()->saveState();
  return state;
}

// Installed on the terms view. Returning true ends the handling of the key there, so the view's
// own copy can't overwrite the clipboard afterwards.
bool CorpusWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
  if (pWatched == m_ctlTerms && pEvent->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Copy)) {
    CopyRows(false);
    return true;
  }
  return QWidget::eventFilter(pWatched, pEvent);
}

// Closing ends a running analysis. The state is saved just for a window that restored it, so one
// opened with the defaults doesn't overwrite what the other kind keeps.
void CorpusWindow::closeEvent(QCloseEvent* pEvent) {
  m_runner.Cancel();
  if (m_bRestore) SaveCorpusWindowState(CurrentState());
  QWidget::closeEvent(pEvent);
}

}  // namespace lexorin::ui
