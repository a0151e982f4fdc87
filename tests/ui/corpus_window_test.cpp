// The corpus window end to end: opened from a command line with a folder and
// a reference, its list compared with the tool's output on the same inputs;
// known terms, cancelling, the file list's reasons and encodings, the
// exports' bytes, the concordance and the plot of the selected term, the
// settings kept between runs, and the main window's way in.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QDropEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTableView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "concordance_view.h"
#include "corpus_args.h"
#include "corpus_filter_bar.h"
#include "corpus_launch.h"
#include "corpus_window.h"
#include "dispersion_plot.h"
#include "document_viewer.h"
#include "main_dlg.h"
#include "qt_text.h"
#include "text_pane_menu.h"

using namespace lexorin;
using namespace lexorin::ui;

namespace {

// Target texts about term extraction; the reference talks of other things,
// sharing a few words, so that keyness ranks the target's own terms first.
const char* const kTargets[] = {
    "本稿では、辞書を使わない専門用語抽出の手順を紹介する。形態素解析を使う方法と比べると、未知語に強い。\n"
    "専門用語抽出の結果は、翻訳メモリや用語集の作成に役立つ。\n",
    "機械翻訳システムの評価でも、専門用語の訳語が一貫しているかを確かめる。形態素解析の精度も評価する。\n"
    "候補語の末尾にある助詞は削除する。候補語をまとめて頻度を数える。\n",
    "用語集の作成では、専門用語抽出の結果を翻訳メモリと照合する。機械翻訳システムの出力も確かめる。\n",
};
// 評価 and 結果 also occur in the target texts, while 公園 and 図書館 occur only here.
const char* const kReferences[] = {
    "今日は天気が良いので、公園を散歩した。公園の桜がきれいだった。評価の高い喫茶店で休んだ。\n",
    "週末は図書館で本を読んだ。図書館の窓から公園が見える。結果として、良い一日だった。\n",
};

// Opening with WriteOnly empties an existing file first, which is how a test can shorten a file it
// wrote before. A failed check returns from this helper alone: the test is marked as failed, but
// its caller runs on.
void WriteFile(const QString& strPath, const QByteArray& bytes) {
  QFile file(strPath);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The tool's standard output for these arguments (exit status 0).
QByteArray RunTool(const QStringList& lstArgs) {
  QProcess tool;
  tool.start(QStringLiteral(LEXORIN_CLI_PATH), lstArgs);
  // waitForFinished is also false when the program could not be started, so a wrong path ends here
  // as well as a run over 60 seconds. Both give an empty array, the same as a run that printed
  // nothing, so callers check for emptiness or compare with a list that has entries.
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
    qWarning() << "lexorin-cli" << lstArgs << tool.exitCode() << tool.readAllStandardError();
    return {};
  }
  return tool.readAllStandardOutput();
}

// An analysis that has already ended will not emit its signal again, so the state is asked first;
// a spy alone would sit out the full 60 seconds and report failure. True means that no analysis is
// running any more, not that every file was read.
bool WaitAnalyzed(CorpusWindow& window) {
  if (!window.IsAnalyzing()) return true;
  QSignalSpy spy(&window, &CorpusWindow::analyzed);
  return spy.wait(60000);
}

// The terms of the list in its order, once the list the settings ask for shows.
QStringList ListedTerms(CorpusWindow& window) {
  // The rows are replaced some time after a setting changes, so reading them without this wait
  // could give the list of the earlier settings.
  window.WaitForList();
  QStringList lstTerms;
  for (const TermRow& row : window.Terms().Table().lstRows)
    lstTerms << ToQString(row.pEntry->GetText());
  return lstTerms;
}

// The first column of TSV lines.
QStringList FirstColumn(const QByteArray& tsv) {
  // The tool prints no header line, so the first line is already a term. Skipping empty parts
  // drops the piece after the last newline: "a\t1\nb\t2\n" gives a and b, not a third empty entry.
  QStringList lstTerms;
  for (const QString& strLine : QString::fromUtf8(tsv).split(u'\n', Qt::SkipEmptyParts))
    lstTerms << strLine.section(u'\t', 0, 0);
  return lstTerms;
}

// The columns depend on whether there is a reference and whether known terms are marked, so the
// titles are read from the model at each call.
QStringList HeaderTitles(CorpusWindow& window) {
  QStringList lstTitles;
  for (int c = 0; c < window.Terms().columnCount(); ++c)
    lstTitles << window.Terms().headerData(c, Qt::Horizontal).toString();
  return lstTitles;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase before the
// others. Each test builds its own window; what they share is the temporary folder and the two
// corpora in it.
class CorpusWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void commandLineIsParsed();
  void folderAndReferenceFromTheCommandLineRankByKeyness();
  void everyColumnSortsBothWays();
  void knownTermsAreHiddenOrMarked();
  void aNewListIsBuiltAsideAndTheLatestSettingsWin();
  void exportsAreTheToolsBytes();
  void aCancelledAnalysisLeavesTheEarlierList();
  void unreadableFilesStayWithTheirReason();
  void theConcordanceAndThePlotFollowTheSelection();
  void aChangedFileLosesOnlyItsLines();
  void copyGivesTheSelectedRowsAsTsv();
  void settingsAreKeptBetweenRuns();
  void theMainWindowsPaneMenuOpensIt();
  void droppedFilesAndFoldersAreAdded();
  void theReferenceIsSavedAndReadAsACountFile();

 private:
  // Removed with its contents when the object goes. Tests put their own files beside the target
  // and reference folders, not inside them: both folders are analysed whole, so an extra file
  // there would change the results of the tests that follow.
  QTemporaryDir m_dir;
  QString m_strTarget, m_strReference;
};

// When a check fails here, Qt Test runs none of the test functions, so they can rely on both
// folders being there.
void CorpusWindowTest::initTestCase() {
  QVERIFY(m_dir.isValid());
  m_strTarget = m_dir.filePath(QStringLiteral("target"));
  m_strReference = m_dir.filePath(QStringLiteral("reference"));
  QVERIFY(QDir().mkpath(m_strTarget) && QDir().mkpath(m_strReference));
  // Gives t0.txt to t2.txt, so the number in a name is the index of its text in the array; later
  // tests use this to find the text that belongs to t0.txt.
  for (std::size_t i = 0; i < std::size(kTargets); ++i)
    WriteFile(m_strTarget + QStringLiteral("/t%1.txt").arg(i), kTargets[i]);
  for (std::size_t i = 0; i < std::size(kReferences); ++i)
    WriteFile(m_strReference + QStringLiteral("/r%1.txt").arg(i), kReferences[i]);
}

void CorpusWindowTest::commandLineIsParsed() {
  // The parser has three outcomes: a start, an error text, or neither. Neither is the plain start
  // of the program without the corpus window, which is why bCorpus and bError are separate and can
  // both be false.
  struct Case {
    QStringList lstArgs;
    bool bCorpus;
    QStringList lstPaths, lstReference;
    QString strKnown;
    bool bError;
  };
  // A file name without --corpus is no error and gives no start. --reference may be repeated and
  // takes its value as the next word or after an equals sign, the values adding up in order. After
  // a bare -- even "--reference" is a path. A missing value, an empty one and an unknown option
  // are errors.
  const Case cases[] = {
      {{}, false, {}, {}, {}, false},
      {{"a.txt"}, false, {}, {}, {}, false},
      {{"--corpus"}, true, {}, {}, {}, false},
      {{"--corpus", "--reference", "r", "--reference=c.counts", "--known", "k.tsv", "d", "e.txt"},
       true, {"d", "e.txt"}, {"r", "c.counts"}, "k.tsv", false},
      {{"--corpus", "--", "--reference"}, true, {"--reference"}, {}, {}, false},
      {{"--corpus", "--reference"}, false, {}, {}, {}, true},
      {{"--corpus", "--known="}, false, {}, {}, {}, true},
      {{"--corpus", "--bogus"}, false, {}, {}, {}, true},
  };
  for (const Case& c : cases) {
    QString strError;
    const std::optional<CorpusStart> start = ParseCorpusArguments(c.lstArgs, &strError);
    QCOMPARE(start.has_value(), c.bCorpus);
    QCOMPARE(!strError.isEmpty(), c.bError);
    // Without a start there is nothing to compare; whether that was meant to be an error has been
    // checked just above.
    if (!start) continue;
    QCOMPARE(start->lstPaths, c.lstPaths);
    QCOMPARE(start->lstReference, c.lstReference);
    QCOMPARE(start->strKnownFile, c.strKnown);
  }
}

void CorpusWindowTest::folderAndReferenceFromTheCommandLineRankByKeyness() {
  QString strError;
  const std::optional<CorpusStart> start = ParseCorpusArguments(
      {QStringLiteral("--corpus"), QStringLiteral("--reference"), m_strReference, m_strTarget}, &strError);
  QVERIFY(start);
  // With false the window starts from defaults instead of stored settings, so an earlier run
  // cannot change the order or the filter expected here.
  CorpusWindow window(false);
  window.show();
  window.Begin(*start);
  QVERIFY(WaitAnalyzed(window));

  QCOMPARE(window.Files().rowCount(), static_cast<int>(std::size(kTargets)));
  QCOMPARE(HeaderTitles(window), (QStringList{"キーワード", "種類", "長さ", "頻度", "文書数", "参照頻度", "対数尤度", "対数比"}));
  QVERIFY(window.Reference() != nullptr);
  QCOMPARE(window.Reference()->nFiles, static_cast<std::int64_t>(std::size(kReferences)));
  // The keyness columns are filled: scores differ from row to row.
  const int nLl = window.Terms().SectionOf(TableColumn::kLogLikelihood);
  // The next check compares the first row's score with the last row's, which says something only
  // when the list has a fair number of rows.
  QVERIFY(window.Terms().rowCount() > 5);
  QVERIFY(window.Terms().index(0, nLl).data().toString() != window.Terms().index(window.Terms().rowCount() - 1, nLl).data().toString());
  // The indicator on 対数尤度, descending.
  QCOMPARE(window.m_ctlTerms->horizontalHeader()->sortIndicatorSection(), nLl);
  QCOMPARE(window.m_ctlTerms->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  // The order, and every figure, of --sort keyness.
  const QByteArray tool = RunTool({QStringLiteral("analyze"), QStringLiteral("--reference"), m_strReference,
                                   QStringLiteral("--sort"), QStringLiteral("keyness"), m_strTarget});
  // A failed run of the tool gives empty output; checked on its own, it shows as that and not as a
  // difference between two lists.
  QVERIFY(!tool.isEmpty());
  QCOMPARE(ListedTerms(window), FirstColumn(tool));
  // Row r is compared with line r, as the output has no header. The comparison above has shown as
  // many lines as rows, so the index stays in range, and it has waited for the list, so the cells
  // can be read directly.
  for (int r = 0; r < window.Terms().rowCount(); ++r) {
    QStringList lstCells;
    for (int c = 0; c < window.Terms().columnCount(); ++c) lstCells << window.Terms().index(r, c).data().toString();
    QCOMPARE(lstCells.join(u'\t'), QString::fromUtf8(tool.split('\n')[r]));
  }
}

// Goes through the columns the model has at the moment, so with a reference given the keyness
// columns are covered too. For each column and direction it checks the header's indicator and then
// the numbers from row to row.
void CorpusWindowTest::everyColumnSortsBothWays() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {m_strReference}, {}});
  QVERIFY(WaitAnalyzed(window));
  QHeaderView* pHeader = window.m_ctlTerms->horizontalHeader();
  for (int c = 0; c < window.Terms().columnCount(); ++c) {
    const TableColumn nColumn = window.Terms().ColumnAt(c);
    for (bool bDescending : {false, true}) {
      window.SortBy(nColumn, bDescending);
      // SortBy only asks for a new list; without the wait the loop below would read rows still in
      // the earlier order.
      window.WaitForList();
      QCOMPARE(pHeader->sortIndicatorSection(), c);
      QCOMPARE(pHeader->sortIndicatorOrder(), bDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
      // Numbers in order (text columns compare as the engine does; checked apart).
      if (nColumn == TableColumn::kTerm || nColumn == TableColumn::kKind) continue;
      for (int r = 1; r < window.Terms().rowCount(); ++r) {
        const double a = window.Terms().index(r - 1, c).data().toDouble();
        const double b = window.Terms().index(r, c).data().toDouble();
        // Equal neighbours pass in both directions. They are common, since many terms share a
        // count and the cells hold the figures as displayed.
        QVERIFY2(bDescending ? a >= b : a <= b, qPrintable(window.Terms().headerData(c, Qt::Horizontal).toString()));
      }
    }
  }
  // A click on a header sorts too, and a second click reverses.
  const int nDocs = window.Terms().SectionOf(TableColumn::kDocs);
  // The point lies five pixels inside the section, counted from where it starts in the viewport,
  // so it stays right when columns have other widths.
  QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(pHeader->sectionViewportPosition(nDocs) + 5, 5));
  // The direction of the first click is noted, not prescribed; the test asks only that the second
  // click gives the other one.
  const Qt::SortOrder first = pHeader->sortIndicatorOrder();
  QCOMPARE(pHeader->sortIndicatorSection(), nDocs);
  QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(pHeader->sectionViewportPosition(nDocs) + 5, 5));
  QVERIFY(pHeader->sortIndicatorOrder() != first);
}

void CorpusWindowTest::knownTermsAreHiddenOrMarked() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  const QStringList lstAll = ListedTerms(window);
  // Both terms have to be in the list to begin with, or the count two lower further down would
  // prove nothing about hiding them.
  QVERIFY(lstAll.contains(QStringLiteral("専門用語抽出")) && lstAll.contains(QStringLiteral("形態素解析")));
  const QString strKnown = m_dir.filePath(QStringLiteral("known.txt"));
  WriteFile(strKnown, "専門用語抽出\n形態素解析\n");
  QVERIFY(window.SetKnownFile(strKnown));
  QStringList lstShown = ListedTerms(window);
  QCOMPARE(lstShown.size(), lstAll.size() - 2);
  QVERIFY(!lstShown.contains(QStringLiteral("専門用語抽出")) && !lstShown.contains(QStringLiteral("形態素解析")));
  // As the tool hides them.
  QCOMPARE(lstShown, FirstColumn(RunTool({QStringLiteral("analyze"), QStringLiteral("--known"), strKnown, m_strTarget})));

  // Marking brings the hidden terms back in their places and adds a last column, which is filled
  // for the known terms and empty for the others.
  window.SetKnownMark(true);
  QCOMPARE(ListedTerms(window), lstAll);
  QCOMPARE(HeaderTitles(window).last(), QStringLiteral("既知"));
  const int nKnown = window.Terms().columnCount() - 1;
  int nMarked = 0;
  for (int r = 0; r < window.Terms().rowCount(); ++r)
    if (!window.Terms().index(r, nKnown).data().toString().isEmpty()) ++nMarked;
  QCOMPARE(nMarked, 2);

  // Added from the list's menu: hidden at once.
  window.SetKnownMark(false);
  const QString strTerm = ListedTerms(window).first();
  window.m_ctlTerms->selectRow(0);
  QAction* pAdd = nullptr;
  // Queued before the menu is asked for, because the menu runs an event loop of its own and the
  // emit below comes back only when it has closed. The timer fires inside that loop, finds the
  // visible menu, triggers the action and closes it.
  QTimer::singleShot(0, [&] {
    for (QWidget* pWidget : QApplication::topLevelWidgets())
      if (auto* pMenu = qobject_cast<QMenu*>(pWidget); pMenu && pMenu->isVisible()) {
        for (QAction* pAction : pMenu->actions())
          if (pAction->text().startsWith(QStringLiteral("既知の用語に加える"))) pAdd = pAction;
        if (pAdd) pAdd->trigger();
        pMenu->close();
      }
  });
  emit window.m_ctlTerms->customContextMenuRequested(QPoint(5, 5));
  // Only tested for null: by now the menu is closed and its actions may be gone, so the pointer
  // must not be followed.
  QVERIFY(pAdd);
  QVERIFY(!ListedTerms(window).contains(strTerm));
  // Two terms from the file and one from the menu make three fewer than the full list.
  QCOMPARE(ListedTerms(window).size(), lstAll.size() - 3);
}

void CorpusWindowTest::aNewListIsBuiltAsideAndTheLatestSettingsWin() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  QVERIFY(!window.IsListing());
  const QStringList lstAll = ListedTerms(window);
  // Three changes in a row: the list shown stays whole until a new one is
  // ready, and the one that comes is the last change's.
  QSignalSpy resets(&window.Terms(), &QAbstractItemModel::modelReset);
  window.m_ctlFilter->m_ctlFilterText->setText(QStringLiteral("用語"));
  window.m_ctlFilter->m_ctlFilterText->setText(QStringLiteral("解析"));
  window.SortBy(TableColumn::kFreq, true);
  // No event loop has run since the changes, so this looks at the moment between asking and
  // delivery: a list is being built, yet the model has not been reset and still holds every
  // earlier row.
  QVERIFY(window.IsListing());
  QCOMPARE(resets.count(), 0);
  QCOMPARE(window.Terms().rowCount(), lstAll.size());
  QTRY_VERIFY_WITH_TIMEOUT(!window.IsListing(), 10000);
  // Three changes but at most two resets means that the middle request was passed over and not
  // built and shown in its turn.
  QVERIFY(resets.count() <= 2);  // the first build, then the last change's
  QStringList lstShown;
  // Read straight from the table and not through ListedTerms, which would wait again and could
  // hide a list that was not finished when IsListing said so.
  for (const TermRow& row : window.Terms().Table().lstRows) lstShown << ToQString(row.pEntry->GetText());
  // Fewer rows than before, but some, shows that the filter took effect without emptying the list.
  QVERIFY(!lstShown.isEmpty() && lstShown.size() < lstAll.size());
  QCOMPARE(lstShown, FirstColumn(RunTool({QStringLiteral("analyze"), QStringLiteral("--filter"), QStringLiteral("解析"),
                                          QStringLiteral("--sort"), QStringLiteral("freq"), QStringLiteral("--reverse"),
                                          m_strTarget})));
  QVERIFY(window.StatusText().startsWith(QString::number(lstShown.size()) + QStringLiteral(" 語を表示")));
}

// For each format the window writes a file and the tool runs on the same folder; the two must
// agree byte for byte, so even a changed line ending or a different order fails.
void CorpusWindowTest::exportsAreTheToolsBytes() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {m_strReference}, {}});
  QVERIFY(WaitAnalyzed(window));
  // The prefix holds bytes that the window writes and the tool does not. For kCsvBom these are the
  // three bytes of the UTF-8 byte order mark, and the rest equals the tool's plain CSV.
  struct Case {
    CorpusExportFormat nFormat;
    QStringList lstToolArgs;
    QByteArray prefix;
  };
  // Keyness is the order the window takes by itself when it has a reference, so the tool is asked
  // for the same.
  const QStringList lstAnalyze = {QStringLiteral("analyze"), QStringLiteral("--reference"), m_strReference,
                                  QStringLiteral("--sort"), QStringLiteral("keyness")};
  const Case cases[] = {
      {CorpusExportFormat::kTsv, lstAnalyze, {}},
      {CorpusExportFormat::kCsv, lstAnalyze + QStringList{"--format", "csv"}, {}},
      {CorpusExportFormat::kCsvBom, lstAnalyze + QStringList{"--format", "csv"}, "\xEF\xBB\xBF"},
      {CorpusExportFormat::kTbx, lstAnalyze + QStringList{"--format", "tbx"}, {}},
      {CorpusExportFormat::kGlossary, lstAnalyze + QStringList{"--format", "glossary"}, {}},
      {CorpusExportFormat::kCounts, {QStringLiteral("count"), QStringLiteral("-o"), QStringLiteral("-")}, {}},
  };
  for (const Case& c : cases) {
    const QString strOut = m_dir.filePath(QStringLiteral("export-%1").arg(static_cast<int>(c.nFormat)));
    QVERIFY(window.ExportTo(strOut, c.nFormat));
    QFile file(strOut);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray tool = RunTool(c.lstToolArgs + QStringList{m_strTarget});
    // Rules out two empty results that would compare as equal, for instance after a failed run.
    QVERIFY(tool.size() > 100);
    QCOMPARE(file.readAll(), c.prefix + tool);
  }
  // With a filter and another order too.
  window.m_ctlFilter->m_ctlFilterText->setText(QStringLiteral("用語"));
  window.SortBy(TableColumn::kFreq, true);
  const QString strOut = m_dir.filePath(QStringLiteral("filtered.tsv"));
  // Called right after the changes with no wait for the list, so the export has to follow the new
  // filter and order even while the list on screen is still being rebuilt.
  QVERIFY(window.ExportTo(strOut, CorpusExportFormat::kTsv));
  QFile file(strOut);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray tool = RunTool({QStringLiteral("analyze"), QStringLiteral("--reference"), m_strReference,
                                   QStringLiteral("--filter"), QStringLiteral("用語"), QStringLiteral("--sort"),
                                   QStringLiteral("freq"), QStringLiteral("--reverse"), m_strTarget});
  QVERIFY(!tool.isEmpty());
  QCOMPARE(file.readAll(), tool);
  // Never onto one of its own inputs.
  const QString strInput = m_strTarget + QStringLiteral("/t0.txt");
  // Takes the place of the dialogs, which would otherwise stop the test until somebody answered.
  // Messages are counted, and both questions get an empty choice.
  struct Silent : IUserPrompts {
    int nMessages = 0;
    void ShowMessage(QWidget*, const QString&, const QString&, MessageIcon) override { ++nMessages; }
    SaveChoice AskSavePath(QWidget*, const SaveRequest&) override { return {}; }
    OpenChoice AskOpenFile(QWidget*) override { return {}; }
  } prompts;
  window.SetPrompts(&prompts);
  QFile input(strInput);
  QVERIFY(input.open(QIODevice::ReadOnly));
  const QByteArray before = input.readAll();
  // Closed and later opened again, so that the second reading starts at the beginning and sees
  // what is on disk after the refused export.
  input.close();
  QVERIFY(!window.ExportTo(strInput, CorpusExportFormat::kTsv));
  QCOMPARE(prompts.nMessages, 1);
  QVERIFY(input.open(QIODevice::ReadOnly));
  QCOMPARE(input.readAll(), before);
}

void CorpusWindowTest::aCancelledAnalysisLeavesTheEarlierList() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  const QStringList lstBefore = ListedTerms(window);
  const int nFilesBefore = window.Files().rowCount();
  // A long analysis: many large files.
  const QString strLong = m_dir.filePath(QStringLiteral("long"));
  QVERIFY(QDir().mkpath(strLong));
  // Grows to at least 4 MiB; forty such files make over 160 MiB, long enough for the click on
  // Cancel to come in time. The text changes with each thousand bytes: length 0 takes text 0, 1000
  // to 1999 text 1, 3000 text 0 again. The length is added after each piece, so the repeats are
  // not identical.
  QByteArray text;
  while (text.size() < 4 << 20) text += QByteArray(kTargets[text.size() / 1000 % std::size(kTargets)]) + QByteArray::number(text.size());
  for (int i = 0; i < 40; ++i) WriteFile(strLong + QStringLiteral("/l%1.txt").arg(i, 2, 10, QChar(u'0')), text);
  window.AddPaths({strLong});
  // The analysis has to be under way as soon as AddPaths returns, and the button enabled with it,
  // since the click follows without any wait.
  QVERIFY(window.IsAnalyzing());
  QVERIFY(window.m_ctlCancel->isEnabled());
  QTest::mouseClick(window.m_ctlCancel, Qt::LeftButton);
  // The click is delivered before mouseClick returns, so the window must have left the analysing
  // state within the handler, without waiting for the work to wind down.
  QVERIFY(!window.IsAnalyzing());
  QVERIFY(!window.m_ctlCancel->isEnabled());
  QCOMPARE(ListedTerms(window), lstBefore);
  QVERIFY(window.StatusText().contains(QStringLiteral("キャンセル")));
  // Nothing of the stopped run arrives later.
  QSignalSpy spy(&window, &CorpusWindow::analyzed);
  // Passes when the signal does not come, so a successful run spends the full second and a half
  // here. Events are handled meanwhile, which gives a late result its chance to arrive.
  QVERIFY(!spy.wait(1500));
  QCOMPARE(ListedTerms(window), lstBefore);
  // The files stay listed, waiting for the next analysis.
  QCOMPARE(window.Files().rowCount(), nFilesBefore + 40);
}

void CorpusWindowTest::unreadableFilesStayWithTheirReason() {
  const QString strDir = m_dir.filePath(QStringLiteral("mixed"));
  QVERIFY(QDir().mkpath(strDir));
  // 形態素解析の精度 in Shift_JIS: its bytes are no UTF-8.
  const QString strSjis = strDir + QStringLiteral("/sjis.txt");
  WriteFile(strSjis, QByteArray("\x8c\x60\x91\xd4\x91\x66\x89\xf0\x90\xcd\x82\xcc\x90\xb8\x93\x78"));
  // This file is never created; it stands for a path that was there when named and cannot be
  // opened.
  const QString strMissing = strDir + QStringLiteral("/missing.txt");
  CorpusWindow window(false);
  window.Begin({{m_strTarget + QStringLiteral("/t0.txt"), strSjis, strMissing}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  // The row is looked up by path at every use, so the test does not depend on the order in which
  // the window lists the files.
  const auto row = [&](const QString& strPath) {
    for (std::size_t i = 0; i < window.Files().Files().size(); ++i)
      if (window.Files().Files()[i].strPath == strPath) return static_cast<int>(i);
    return -1;
  };
  QCOMPARE(window.Files().rowCount(), 3);
  // A failed file keeps its row and gives its reason, and the same reason must show in the state
  // column.
  const CorpusFile& missing = window.Files().Files()[static_cast<std::size_t>(row(strMissing))];
  QCOMPARE(missing.nState, CorpusFile::State::kFailed);
  QVERIFY(!missing.strReason.isEmpty());
  QVERIFY(window.Files().index(row(strMissing), FILE_STATE).data().toString().contains(missing.strReason));

  // Named UTF-8 it cannot be read, and says so; named Shift_JIS it can.
  window.SetFileEncoding(row(strSjis), TextEncoding::kUtf8);
  QVERIFY(WaitAnalyzed(window));
  const CorpusFile& asUtf8 = window.Files().Files()[static_cast<std::size_t>(row(strSjis))];
  QCOMPARE(asUtf8.nState, CorpusFile::State::kFailed);
  QVERIFY2(asUtf8.strReason.contains(QStringLiteral("UTF-8")), qPrintable(asUtf8.strReason));
  window.SetFileEncoding(row(strSjis), TextEncoding::kShiftJis);
  QVERIFY(WaitAnalyzed(window));
  const CorpusFile& sjis = window.Files().Files()[static_cast<std::size_t>(row(strSjis))];
  QCOMPARE(sjis.nState, CorpusFile::State::kRead);
  QCOMPARE(window.Files().index(row(strSjis), FILE_ENCODING).data().toString(), QStringLiteral("Shift_JIS"));
  // The file has sixteen bytes, two for each of its eight characters, so the figure counts decoded
  // text and not bytes.
  QCOMPARE(sjis.nUnits, 8u);
  QVERIFY(sjis.nTerms >= 1);
  QVERIFY(ListedTerms(window).contains(QStringLiteral("形態素解析")));
  // The UTF-8 file's figures.
  const CorpusFile& utf8 = window.Files().Files()[static_cast<std::size_t>(row(m_strTarget + QStringLiteral("/t0.txt")))];
  // QString::size counts UTF-16 units, so nUnits is compared in the same measure, whatever the
  // file's encoding.
  QCOMPARE(utf8.nUnits, static_cast<std::uint64_t>(QString::fromUtf8(kTargets[0]).size()));
}

void CorpusWindowTest::theConcordanceAndThePlotFollowTheSelection() {
  CorpusWindow window(false);
  window.show();
  window.Begin({{m_strTarget}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  // The tool's frequency per file of each term, from its JSON lines.
  const QByteArray jsonl = RunTool({QStringLiteral("analyze"), QStringLiteral("--format"), QStringLiteral("jsonl"), m_strTarget});
  QVERIFY(!jsonl.isEmpty());
  const QStringList lstTerms = ListedTerms(window);
  const int nRow = static_cast<int>(lstTerms.indexOf(QStringLiteral("専門用語抽出")));
  QVERIFY(nRow >= 0);
  // Selecting the row is enough to fill the occurrences, the plot and the concordance; they are
  // read below without a wait.
  window.m_ctlTerms->selectRow(nRow);
  const TermOccurrences& found = window.Occurrences();
  QByteArray line;
  // The closing quote is part of what is looked for, so a longer term with the same beginning does
  // not match.
  for (const QByteArray& candidate : jsonl.split('\n'))
    if (candidate.startsWith(QStringLiteral("{\"term\":\"専門用語抽出\"").toUtf8())) line = candidate;
  QVERIFY(!line.isEmpty());
  // Per file: the plot's ticks, the concordance's lines and the tool's freq agree.
  QCOMPARE(found.lstNames.size(), static_cast<qsizetype>(line.count("\"file\"")));
  std::size_t nLines = 0;
  for (qsizetype d = 0; d < found.lstNames.size(); ++d) {
    // The window names files relative to the opened folder while the tool prints the path as it
    // was given, so the folder is put back in front before searching.
    const QByteArray strFile = QFile::encodeName(m_strTarget + u'/' + found.lstNames[d]);
    const qsizetype nAt = line.indexOf("\"file\":\"" + strFile + "\",\"freq\":");
    QVERIFY(nAt >= 0);
    // 17 is the length of the text around the path: 8 characters of "file":" before it and 9 of
    // ","freq": after it. What follows, up to the next comma, is the number.
    const int nFreq = line.mid(nAt + strFile.size() + 17).split(',').first().toInt();
    QCOMPARE(window.m_ctlPlot->TickLines(static_cast<std::size_t>(d)).size(), static_cast<std::size_t>(nFreq));
    nLines += static_cast<std::size_t>(nFreq);
  }
  // The concordance holds the lines of all files together, so its size is the sum of the
  // frequencies per file.
  QCOMPARE(window.m_ctlConcordance->Lines().size(), nLines);
  for (const ConcordanceLine& concordance : window.m_ctlConcordance->Lines())
    QCOMPARE(ToQString(concordance.strTerm), QStringLiteral("専門用語抽出"));
  // Sorted by the right neighbour.
  window.m_ctlConcordance->SetOrder(ConcordanceOrder::kRight1);
  // Fetched after the new order is set; the indices used below for rows and documents refer to
  // this order.
  const auto& lines = window.m_ctlConcordance->Lines();
  for (std::size_t i = 1; i < lines.size(); ++i)
    QVERIFY(lines[i - 1].strRight.substr(0, 1) <= lines[i].strRight.substr(0, 1));
  // A tick selects its line.
  window.m_ctlDetail->setCurrentIndex(1);
  QTest::qWait(50);  // laid out at its size in the tab
  // Ticks are placed for the plot's present size, so this comes after the tab is shown and laid
  // out; a position taken earlier could miss the tick.
  const QLineF tick = window.m_ctlPlot->TickLines(0).front();
  QTest::mouseClick(window.m_ctlPlot, Qt::LeftButton, {}, tick.center().toPoint());
  const QModelIndex current = window.m_ctlConcordance->Table()->currentIndex();
  QVERIFY(current.isValid());
  // The tick was taken from the plot's first row, so the line selected must belong to document 0.
  QCOMPARE(lines[static_cast<std::size_t>(current.row())].nDocument, std::size_t{0});
  QCOMPARE(window.m_ctlDetail->currentWidget(), static_cast<QWidget*>(window.m_ctlConcordance));  // shown
  // A line opened shows its file's text there, the term selected.
  emit window.m_ctlConcordance->openAt(lines[0].nDocument, lines[0].nPosition);
  QCOMPARE(window.m_ctlDetail->currentWidget(), static_cast<QWidget*>(window.m_ctlViewer));
  QCOMPARE(window.m_ctlViewer->textCursor().selectedText(), QStringLiteral("専門用語抽出"));
  QVERIFY(window.m_ctlViewer->Name().endsWith(found.lstNames[static_cast<qsizetype>(lines[0].nDocument)]));
  QVERIFY(window.m_ctlViewer->isReadOnly());
  // Another term, other lines.
  window.m_ctlTerms->selectRow(static_cast<int>(lstTerms.indexOf(QStringLiteral("形態素解析"))));
  QCOMPARE(ToQString(window.m_ctlConcordance->Lines().front().strTerm), QStringLiteral("形態素解析"));
}

void CorpusWindowTest::aChangedFileLosesOnlyItsLines() {
  // A folder of its own, as one of its files is rewritten during the test.
  const QString strFolder = m_dir.filePath(QStringLiteral("changing"));
  QVERIFY(QDir().mkpath(strFolder));
  WriteFile(strFolder + QStringLiteral("/a.txt"), "形態素解析の手法。形態素解析を使う。\n");
  WriteFile(strFolder + QStringLiteral("/b.txt"), "辞書と形態素解析。\n");
  CorpusWindow window(false);
  window.Begin({{strFolder}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  const int nRow = static_cast<int>(ListedTerms(window).indexOf(QStringLiteral("形態素解析")));
  QVERIFY(nRow >= 0);
  window.ShowOccurrences(nRow);
  // Two lines from a.txt and one from b.txt.
  QCOMPARE(window.Occurrences().lstLines.size(), std::size_t{3});
  // a.txt shortened after the analysis: b.txt's line stays, with a word on a.txt.
  WriteFile(strFolder + QStringLiteral("/a.txt"), "短い。\n");
  // The occurrences are looked for in the files as they are now, while the term list still comes
  // from the earlier analysis; this is where the difference comes to light.
  window.ShowOccurrences(nRow);
  const TermOccurrences& found = window.Occurrences();
  QCOMPARE(found.lstNames, QStringList{QStringLiteral("b.txt")});
  QCOMPARE(found.lstLines.size(), std::size_t{1});
  // Document numbers are indices into lstNames. With a.txt gone from the names, b.txt is number 0,
  // and the openAt below has to use this new number.
  QCOMPARE(found.lstLines[0].nDocument, std::size_t{0});
  QCOMPARE(ToQString(found.lstLines[0].strTerm), QStringLiteral("形態素解析"));
  QVERIFY(window.StatusText().contains(QStringLiteral("ファイルが変わりました")));
  // Opened, b.txt is read again and shown at its line.
  emit window.m_ctlConcordance->openAt(0, found.lstLines[0].nPosition);
  QVERIFY(window.m_ctlViewer->Name().endsWith(QStringLiteral("b.txt")));
  QCOMPARE(window.m_ctlViewer->textCursor().selectedText(), QStringLiteral("形態素解析"));
}

void CorpusWindowTest::copyGivesTheSelectedRowsAsTsv() {
  CorpusWindow window(false);
  window.show();
  window.Begin({{m_strTarget}, {}, {}});
  QVERIFY(WaitAnalyzed(window));
  const QByteArray tool = RunTool({QStringLiteral("analyze"), m_strTarget});
  const QList<QByteArray> lstLines = tool.split('\n');
  // The copy shortcut is sent as key presses to the list, which therefore gets the focus first.
  window.m_ctlTerms->setFocus();
  window.m_ctlTerms->selectRow(1);
  // Adds a second row to the selection; the Rows flag extends it from the one cell named here to
  // the whole row. Row 2 between them stays unselected, so its line must be missing from the
  // clipboard.
  window.m_ctlTerms->selectionModel()->select(window.Terms().index(3, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QTest::keySequence(window.m_ctlTerms, QKeySequence::Copy);
  QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(lstLines[1] + '\n' + lstLines[3] + '\n'));
}

void CorpusWindowTest::settingsAreKeptBetweenRuns() {
  // XDG_CONFIG_HOME points into the build tree (CMakeLists.txt).
  {
    // With true the window stores and restores its settings. It lives in a block of its own, so it
    // is closed and destroyed before the second window reads them.
    CorpusWindow window(true);
    window.show();
    window.Begin({{}, {m_strReference}, {}});
    QVERIFY(WaitAnalyzed(window));
    window.m_ctlFilter->m_ctlFilterText->setText(QStringLiteral("解析"));
    window.m_ctlFilter->m_ctlFreqMode->setCurrentIndex(1);
    window.m_ctlFilter->m_ctlFreqValue->setText(QStringLiteral("2"));
    window.m_ctlTerms->horizontalHeader()->resizeSection(0, 321);
    window.resize(1200, 760);
    window.close();
  }
  CorpusWindow again(true);
  again.show();
  // Nothing is passed in, so whatever the window now shows must come from the stored settings. The
  // controls and sizes are compared before the wait, as they have to be back once Begin returns.
  again.Begin({});
  QCOMPARE(again.m_ctlFilter->m_ctlFilterText->text(), QStringLiteral("解析"));
  QCOMPARE(again.m_ctlFilter->m_ctlFreqMode->currentIndex(), 1);
  QCOMPARE(again.m_ctlFilter->m_ctlFreqValue->text(), QStringLiteral("2"));
  // The text in the field has also reached the settings that the list is built with, as a number.
  QCOMPARE(again.View().nFreqBound, 2);
  QCOMPARE(again.m_ctlTerms->horizontalHeader()->sectionSize(0), 321);
  QCOMPARE(again.size(), QSize(1200, 760));
  // The reference itself is not there at once: its files are read by an analysis, which has to end
  // first.
  QVERIFY(WaitAnalyzed(again));
  QVERIFY(again.Reference() != nullptr);  // the last reference, read again
  again.close();
  // A window the tests start from defaults reads nothing of it.
  CorpusWindow fresh(false);
  QVERIFY(fresh.m_ctlFilter->m_ctlFilterText->text().isEmpty());
}

void CorpusWindowTest::theMainWindowsPaneMenuOpensIt() {
  CMainDlg dlg;
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  QString strProgram;
  QStringList lstArgs;
  // The function records the call and starts no second program. It refers to local variables, so
  // it is taken out again with an empty launcher before they go out of scope.
  SetCorpusLauncher([&](const QString& p, const QStringList& a) {
    strProgram = p;
    lstArgs = a;
    return true;
  });
  QAction* pCorpus = dlg.findChild<QAction*>(QStringLiteral("corpus"));
  QVERIFY(pCorpus);
  // The menu is owned here; the corpus action belongs to the dialog and is only shown in it.
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(dlg.m_ctlText, dlg.m_pOpenAction, QPoint(4, 4), pCorpus));
  // Right under the Open command.
  QCOMPARE(pMenu->actions().at(0), dlg.m_pOpenAction);
  QCOMPARE(pMenu->actions().at(1), pCorpus);
  QCOMPARE(pCorpus->text(), QStringLiteral("コーパス(&C)..."));
  pCorpus->trigger();
  SetCorpusLauncher({});
  // The window is opened by starting this same program again, with --corpus as its one argument.
  QCOMPARE(strProgram, QCoreApplication::applicationFilePath());
  QCOMPARE(lstArgs, QStringList{QStringLiteral("--corpus")});
}

void CorpusWindowTest::droppedFilesAndFoldersAreAdded() {
  CorpusWindow window(false);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // The events do not take ownership of the data, so it has to outlive both of them and is deleted
  // at the end.
  auto* pMime = new QMimeData;
  pMime->setUrls({QUrl::fromLocalFile(m_strTarget), QUrl::fromLocalFile(m_strReference + QStringLiteral("/r0.txt"))});
  // Onto the term list, a child of the window.
  QWidget* pTarget = window.m_ctlTerms->viewport();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &drop);
  QVERIFY(drop.isAccepted());
  // The files may be listed after the drop handler has returned, so the count is retried. The
  // folder brings its three files and the single path one more, four in all.
  QTRY_COMPARE(window.Files().rowCount(), static_cast<int>(std::size(kTargets)) + 1);
  QVERIFY(WaitAnalyzed(window));
  QVERIFY(window.Terms().rowCount() > 0);
  delete pMime;
}

void CorpusWindowTest::theReferenceIsSavedAndReadAsACountFile() {
  CorpusWindow window(false);
  window.Begin({{m_strTarget}, {m_strReference}, {}});
  QVERIFY(WaitAnalyzed(window));
  // Kept as the measure for the count file, which must rank the terms exactly as the texts it was
  // made from.
  const QStringList lstFromTexts = ListedTerms(window);
  const QString strCounts = m_dir.filePath(QStringLiteral("reference.counts"));
  QVERIFY(window.SaveReference(strCounts));
  QFile counts(strCounts);
  QVERIFY(counts.open(QIODevice::ReadOnly));
  QCOMPARE(counts.readAll(), RunTool({QStringLiteral("count"), QStringLiteral("-o"), QStringLiteral("-"), m_strReference}));
  // The count file as the reference ranks the list the same way.
  window.SetReference({strCounts});
  QVERIFY(WaitAnalyzed(window));
  QVERIFY(window.Reference() != nullptr);
  QCOMPARE(ListedTerms(window), lstFromTexts);
  // Without a reference the keyness columns go, and the order is by length.
  window.SetReference({});
  QVERIFY(WaitAnalyzed(window));
  // Eight columns less 参照頻度, 対数尤度 and 対数比 leave five.
  QCOMPARE(window.Terms().columnCount(), 5);
  QCOMPARE(ListedTerms(window), FirstColumn(RunTool({QStringLiteral("analyze"), m_strTarget})));
}

QTEST_MAIN(CorpusWindowTest)
#include "corpus_window_test.moc"
