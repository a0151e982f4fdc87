// The commands: dropping files, exporting and copying.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <iterator>

#include <csignal>
#include <sys/resource.h>

#include "dialog_fixture.h"
#include "drop_highlight.h"
#include "export_formats.h"
#include "glossary/known_terms.h"
#include "main_app.h"
#include "io/messages.h"
#include "qt_text.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;

namespace {

const QString kWithAlnum = kFixtureText + QStringLiteral("ABCD、ABCD。");

QByteArray Utf16LeWithMark(const QString& strText) {
  QByteArray bytes("\xFF\xFE", 2);
  for (const QChar ch : strText) {
    bytes.append(static_cast<char>(ch.unicode() & 0xFF));
    bytes.append(static_cast<char>(ch.unicode() >> 8));
  }
  return bytes;
}

bool WriteFile(const QString& strPath, const QByteArray& bytes) {
  QFile f(strPath);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& strPath) {
  QFile f(strPath);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Drops the files on a control of the window as the window system would.
void DropFiles(QWidget* pTarget, const QStringList& lstPaths) {
  QMimeData mime;
  QList<QUrl> urls;
  for (const QString& p : lstPaths) urls << QUrl::fromLocalFile(p);
  mime.setUrls(urls);
  const QPointF pt = QRectF(pTarget->rect()).center();
  QDragEnterEvent enter(pt.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(pt, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &drop);
  QVERIFY(drop.isAccepted());
  QCoreApplication::sendPostedEvents();  // the drop command runs after the drop
}

// Calls fn with the first visible window of type T once one shows, from
// within the modal loop the caller then enters.
template <typename T>
void WhenShown(std::function<void(T*)> fn) {
  auto* pTimer = new QTimer;
  pTimer->setInterval(20);
  QObject::connect(pTimer, &QTimer::timeout, [pTimer, fn] {
    for (QWidget* p : QApplication::topLevelWidgets())
      if (auto* pWindow = qobject_cast<T*>(p); pWindow && pWindow->isVisible()) {
        pTimer->stop();
        pTimer->deleteLater();
        fn(pWindow);
        return;
      }
  });
  pTimer->start();
}

}  // namespace

class CommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(qApp); }  // as the program: Qt's texts in Japanese
  void dropFiles_data();
  void dropFiles();
  void dropOnlyReadsFirstFile();
  void exportWritesEngineText_data();
  void exportWritesEngineText();
  void exportFormatFollowsType_data();
  void exportFormatFollowsType();
  void glossaryExportEqualsTool_data();
  void glossaryExportEqualsTool();
  void exportCancelWritesNothing();
  void exportFailureKeepsExistingFile_data();
  void exportFailureKeepsExistingFile();
  void exportRefusesTheLoadedFile();
  void copyNeedsListFocus();
  void copyTakesRowsInListOrder();
  void copyWithoutSelectionEmptiesClipboard();
  void exportSuggestsDroppedFileName();
  void saveDialog_data();
  void saveDialog();
  void dragOverWindowShowsHighlight();
  void pasteReplacesOrInserts_data();
  void pasteReplacesOrInserts();
  void inputDuringALongPasteFollowsIt();

 private:
  QTemporaryDir m_dir;
};

void CommandsTest::dropFiles_data() {
  QTest::addColumn<QString>("file");  // "good", "utf8", "missing", "folder"
  QTest::addColumn<QString>("message");  // %1: the path; empty: none
  QTest::addColumn<int>("rows");
  const QString strCannotOpen = ToQString(lexorin::kMsgCannotOpen) + QStringLiteral("\n\nファイル: %1\n理由: ");
  QTest::newRow("UTF-16LE with mark") << "good" << "" << 6;
  QTest::newRow("path beyond 260 characters") << "long" << "" << 6;
  QTest::newRow("Japanese file name") << "日本語の名前" << "" << 6;
  QTest::newRow("UTF-8 without mark") << "utf8" << "" << 6;
  QTest::newRow("missing file") << "missing" << strCannotOpen + QStringLiteral("そのファイルまたはフォルダーはありません。")
                                << 0;
  QTest::newRow("folder") << "folder" << strCannotOpen + QStringLiteral("フォルダーです。ファイルを選んでください。")
                          << 0;
  // Sparse files past the size limit, refused before they are read.
  QTest::newRow("UTF-16LE past the limit on text")
      << "huge-text"
      << strCannotOpen + QStringLiteral("ファイルが大きすぎます: 268,435,457 符号単位 (UTF-16)で、上限は 268,435,456 符号単位です。")
      << 0;
  QTest::newRow("past the limit on bytes")
      << "huge-bytes"
      << strCannotOpen + QStringLiteral("ファイルが大きすぎます: 17,179,869,184 バイトで、上限は 1,073,741,828 バイトです。")
      << 0;
}

void CommandsTest::dropFiles() {
  QFETCH(QString, file);
  QFETCH(QString, message);
  QFETCH(int, rows);
  QVERIFY(m_dir.isValid());
  QString strPath = m_dir.filePath(file + QStringLiteral(".txt"));
  if (file == "long") {
    // Deep folders: the whole path is far longer than old platforms allowed.
    QString strFolder = m_dir.path();
    for (int i = 0; i < 6; ++i) strFolder += u'/' + QString(60, QChar(u'a' + i));
    QVERIFY(QDir().mkpath(strFolder));
    strPath = strFolder + QStringLiteral("/long.txt");
    QVERIFY(strPath.size() > 400);
  }
  if (rows > 0) QVERIFY(WriteFile(strPath, Utf16LeWithMark(kFixtureText)));
  if (file == "utf8") QVERIFY(WriteFile(strPath, kFixtureText.toUtf8()));
  if (file == "folder") {
    strPath = m_dir.filePath(QStringLiteral("a folder"));
    QVERIFY(QDir().mkpath(strPath));
  }
  if (file.startsWith(QStringLiteral("huge"))) {
    QFile huge(strPath);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    if (file == "huge-text") QCOMPARE(huge.write("\xFF\xFE", 2), 2);
    QVERIFY(huge.resize(file == "huge-text" ? 2 + 2 * ((qint64{1} << 28) + 1) : qint64{16} << 30));
  }
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // An earlier result with a row selected; the pane keeps its text whatever
  // the drop brings, and a refused file leaves the result as it was too.
  Analyze(*dlg, QStringLiteral("アルゴリズム、アルゴリズム。"));
  SelectRows(*dlg, {0});
  const QString strPane = dlg->m_ctlText->toPlainText();
  const QString strTitle = dlg->windowTitle();

  DropFiles(dlg->m_ctlText, {strPath});

  QCOMPARE(dlg->m_ctlText->toPlainText(), strPane);
  if (message.isEmpty()) {
    QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
    QCOMPARE(dlg->m_ctlResultList->model()->rowCount(), rows);
    QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/%1").arg(rows));
    QCOMPARE(Column(*dlg, COL_TERM).first(), QStringLiteral("テスト"));
  } else {
    QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
    QCOMPARE(dlg.prompts.m_lstMessages[0].strText, message.arg(QDir::toNativeSeparators(strPath)));
    QCOMPARE(dlg.prompts.m_lstMessages[0].strCaption, QStringLiteral("読み込み失敗"));
    QCOMPARE(dlg.prompts.m_lstMessages[0].nIcon, MessageIcon::None);
    QCOMPARE(Column(*dlg, COL_TERM), QStringList{"アルゴリズム"});
    QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("1/1"));
    QCOMPARE(dlg->windowTitle(), strTitle);
  }
}

void CommandsTest::dropOnlyReadsFirstFile() {
  const QString strFirst = m_dir.filePath(QStringLiteral("first.txt"));
  const QString strSecond = m_dir.filePath(QStringLiteral("second.txt"));
  QVERIFY(WriteFile(strFirst, Utf16LeWithMark(QStringLiteral("プログラム、プログラム。"))));
  QVERIFY(WriteFile(strSecond, Utf16LeWithMark(kFixtureText)));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // Dropped on the list this time: any part of the window takes files.
  DropFiles(dlg->m_ctlResultList->viewport(), {strFirst, strSecond});
  QCOMPARE(Column(*dlg, COL_TERM), QStringList{"プログラム"});
  QCOMPARE(Column(*dlg, COL_FREQ), QStringList{"2"});
}

void CommandsTest::exportWritesEngineText_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<bool>("allEntries");
  QTest::newRow("オプションを有効にする") << 0 << false;
  QTest::newRow("すべて") << 1 << true;
}

void CommandsTest::exportWritesEngineText() {
  QFETCH(int, option);
  QFETCH(bool, allEntries);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithAlnum);
  dlg->OnColumnClickResultList(COL_FREQ);  // the export follows the list's order
  dlg->m_ctlOutputOption->setCurrentIndex(option);
  const QString strPath = m_dir.filePath(QStringLiteral("export-%1.csv").arg(option));
  QVERIFY(WriteFile(strPath, QByteArray(5000, 'x')));  // an older, longer file is replaced whole
  dlg.prompts.m_strSavePath = strPath;

  dlg->OnExportCsv();

  QCOMPARE(dlg.prompts.m_nSaveDialogs, 1);
  QCOMPARE(dlg.prompts.m_lastRequest.strDefaultSuffix, QStringLiteral("csv"));
  QCOMPARE(dlg.prompts.m_lastRequest.strInitialName, QStringLiteral("*.csv"));
  QCOMPARE(dlg.prompts.m_lastRequest.lstNameFilters,
           (QStringList{"タブ区切りテキスト (*.csv)", "CSV (UTF-8) (*.csv)", "CSV (UTF-8, BOM 付き) (*.csv)", "TBX (*.tbx)",
                        "All Files (*)"}));
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
  const QByteArray bytes = ReadFile(strPath);
  QCOMPARE(bytes, Utf16LeWithMark(ToQString(dlg->m_engine.BuildExportText(allEntries))));

  // Read back: one line per row of the list, in its order; with "すべて" also
  // the excluded ABCD, marked.
  const QString strText = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                             (bytes.size() - 2) / 2);
  QStringList lstLines = strText.split(u'\n');
  QCOMPARE(lstLines.takeLast(), QString());
  QStringList lstTerms;
  for (const QString& line : lstLines) {
    const QStringList cols = line.split(u'\t');
    if (allEntries && cols[0] == QStringLiteral("×")) {
      QCOMPARE(cols[1], QStringLiteral("ABCD"));
      continue;
    }
    lstTerms << cols[allEntries ? 1 : 0];
  }
  QCOMPARE(lstTerms, Column(*dlg, COL_TERM));
  QCOMPARE(strText.contains(QStringLiteral("×\tABCD\t")), allEntries);
}

void CommandsTest::exportFormatFollowsType_data() {
  QTest::addColumn<int>("type");  // the file type chosen in the save dialog
  QTest::addColumn<QByteArray>("start");
  QTest::newRow("タブ区切りテキスト") << 0 << QByteArray("\xFF\xFE");
  QTest::newRow("CSV (UTF-8)") << 1 << QByteArray("term,kind,length,freq,context\r\n");
  QTest::newRow("CSV (UTF-8, BOM 付き)") << 2 << QByteArray("\xEF\xBB\xBFterm,kind,length,freq,context\r\n");
  QTest::newRow("TBX") << 3 << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  QTest::newRow("All Files") << 4 << QByteArray("\xFF\xFE");
}

void CommandsTest::exportFormatFollowsType() {
  QFETCH(int, type);
  QFETCH(QByteArray, start);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithAlnum);
  const QString strPath = m_dir.filePath(QStringLiteral("typed-%1").arg(type));
  dlg.prompts.m_strSavePath = strPath;
  dlg.prompts.m_nSaveFilter = type;
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_lastRequest.lstSuffixes, (QStringList{"csv", "csv", "csv", "tbx", "csv"}));
  const QByteArray bytes = ReadFile(strPath);
  QVERIFY2(bytes.startsWith(start), bytes.left(80).constData());
  if (ExportFormatAt(type) == ExportFormat::kTsv) {
    // The tab-separated export, byte for byte.
    QCOMPARE(bytes, Utf16LeWithMark(ToQString(dlg->m_engine.BuildExportText(false))));
    return;
  }
  const ExportFormat nFormat = ExportFormatAt(type);
  if (nFormat == ExportFormat::kCsvBom) {
    // The CSV's bytes after the mark.
    const std::string csv = BuildGlossaryExport(dlg->m_engine, dlg->m_view, false, ExportFormat::kCsv);
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF") + QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    return;
  }
  // Read back: exactly the list's terms (ABCD, which the rules hide, is not among them).
  lexorin::CKnownTerms terms;
  std::string strError;
  QVERIFY2(lexorin::ParseKnownTerms(ToU16(QString::fromUtf8(bytes)),
                                    nFormat == ExportFormat::kTbx ? lexorin::KnownTermsFormat::kTbx
                                                                  : lexorin::KnownTermsFormat::kCsv,
                                    &terms, &strError),
           strError.c_str());
  const QStringList lstShown = Column(*dlg, COL_TERM);
  QCOMPARE(terms.size(), size_t(lstShown.size() + (nFormat == ExportFormat::kCsv ? 1 : 0)));  // and the CSV's header row
  for (const QString& strTerm : lstShown) QVERIFY2(terms.Contains(ToU16(strTerm)), qPrintable(strTerm));
  QVERIFY(!terms.Contains(u"ABCD"));
}

// The window's CSV and TBX export and lexorin-cli analyze --format csv|tbx
// on the same text with the same settings: the same bytes. The text has
// terms that differ only by blanks at their ends, particle endings and
// short terms, where folding before or after filtering would differ.
void CommandsTest::glossaryExportEqualsTool_data() {
  QTest::addColumn<int>("format");         // an ExportFormat: the save dialog's file type
  QTest::addColumn<int>("keyPhrase");      // the priority list's item data
  QTest::addColumn<int>("match");          // the match list's index
  QTest::addColumn<QString>("filter");
  QTest::addColumn<int>("lengthMode");     // the length list's index: none, min, max
  QTest::addColumn<QString>("length");
  QTest::addColumn<bool>("rules");         // both exclusion rules on
  QTest::addColumn<int>("sortClick");      // a column clicked after the analysis, or -1
  QTest::addColumn<int>("allEntries");     // the output option's index
  QTest::addColumn<QString>("toolArgs");
  QTest::newRow("CSV, the settings after an analysis")
      << int(ExportFormat::kCsv) << 1 << 0 << "" << 1 << "3" << true << -1 << 0 << "--format csv";
  QTest::newRow("TBX, the settings after an analysis")
      << int(ExportFormat::kTbx) << 1 << 0 << "" << 1 << "3" << true << -1 << 0 << "--format tbx";
  QTest::newRow("CSV, keyword mode, any length, no rules, by frequency")
      << int(ExportFormat::kCsv) << 0 << 0 << "" << 0 << "" << false << int(COL_FREQ) << 0
      << "--format csv --mode keyword --any-length --keep-alnum --keep-hiragana --sort freq";
  QTest::newRow("TBX, suffix match, at most 4, by term (a first click: reversed)")
      << int(ExportFormat::kTbx) << 1 << 3 << "管理" << 2 << "4" << true << int(COL_TERM) << 0
      << "--format tbx --match suffix --filter 管理 --max-length 4 --sort term --reverse";
  QTest::newRow("CSV, every filtered row with the rules off")
      << int(ExportFormat::kCsv) << 1 << 0 << "" << 1 << "2" << false << -1 << 1
      << "--format csv --min-length 2 --keep-alnum --keep-hiragana";
}

void CommandsTest::glossaryExportEqualsTool() {
  QFETCH(int, format);
  QFETCH(int, keyPhrase);
  QFETCH(int, match);
  QFETCH(QString, filter);
  QFETCH(int, lengthMode);
  QFETCH(QString, length);
  QFETCH(bool, rules);
  QFETCH(int, sortClick);
  QFETCH(int, allEntries);
  QFETCH(QString, toolArgs);
  const QString strText = kWithAlnum +
                          QStringLiteral("設定値が大きい。パッケージ\t管理のパッケージ 管理。パッケージ　管理、"
                                         "値が小さい。|検索|の検索。");
  const QString strInput = m_dir.filePath(QStringLiteral("same-text.txt"));
  QVERIFY(WriteFile(strInput, strText.toUtf8()));

  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlPriorityMode->setCurrentIndex(dlg->m_ctlPriorityMode->findData(keyPhrase));
  Analyze(*dlg, strText);
  dlg->m_ctlMatchMode->setCurrentIndex(match);
  dlg->m_ctlFilterText->setText(filter);
  dlg->m_ctlLengthMode->setCurrentIndex(lengthMode);
  dlg->m_ctlLengthValue->setText(length);
  dlg->m_ctlExcludeAlnum->setChecked(rules);
  dlg->m_ctlExcludeNonNoun->setChecked(rules);
  // The list in length order again, as after the analysis, then the click.
  dlg->RefreshList(true);
  if (sortClick >= 0) dlg->OnColumnClickResultList(sortClick);
  dlg->m_ctlOutputOption->setCurrentIndex(allEntries);
  const QString strPath = m_dir.filePath(QStringLiteral("same-%1").arg(format));
  dlg.prompts.m_strSavePath = strPath;
  // The save dialog's entry of that format.
  dlg.prompts.m_nSaveFilter = int(std::find_if(std::begin(kExportTypes), std::end(kExportTypes),
                                               [format](const ExportType& t) { return int(t.nFormat) == format; }) -
                                  std::begin(kExportTypes));
  dlg->OnExportCsv();
  const QByteArray exported = ReadFile(strPath);

  QProcess tool;
  tool.start(QStringLiteral(LEXORIN_CLI_PATH),
             QStringList{QStringLiteral("analyze")} + toolArgs.split(u' ') + QStringList{strInput});
  QVERIFY(tool.waitForFinished(60000));
  QCOMPARE(tool.exitCode(), 0);
  const QByteArray printed = tool.readAllStandardOutput();
  QVERIFY(printed.size() > 200);  // a header and some terms, not an empty list
  QCOMPARE(exported, printed);
}

void CommandsTest::exportCancelWritesNothing() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  const QStringList lstBefore = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  dlg.prompts.m_strSavePath.clear();
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_nSaveDialogs, 1);
  QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), lstBefore);
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
}

void CommandsTest::exportFailureKeepsExistingFile_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("reason");  // the message's last line
  QTest::newRow("folder does not exist") << "no folder" << "そのファイルまたはフォルダーはありません。";
  QTest::newRow("file size limit part-way")
      << "size limit" << "書き込みの途中で失敗しました。このシステムで書けるファイルの大きさを超えました。"
                         "元のファイルはそのまま残っています。";
  QTest::newRow("disk full") << "/dev/full" << "書き込みの途中で失敗しました。ディスクがいっぱいです。";
}

void CommandsTest::exportFailureKeepsExistingFile() {
  QFETCH(QString, how);
  QFETCH(QString, reason);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);  // an export of several hundred bytes
  const QByteArray existing = "an earlier export that must survive\n";
  QString strPath = m_dir.filePath(QStringLiteral("kept.csv"));
  QVERIFY(WriteFile(strPath, existing));
  if (how == "no folder") strPath = m_dir.filePath(QStringLiteral("missing-folder/out.csv"));
  if (how == "/dev/full") {
    if (!QFileInfo::exists(how)) QSKIP("this system has no /dev/full");
    strPath = how;
  }
  dlg.prompts.m_strSavePath = strPath;

  rlimit old{};
  if (how == "size limit") {
    // Writes beyond 64 bytes fail as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  dlg->OnExportCsv();
  if (how == "size limit") QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);

  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
  QCOMPARE(dlg.prompts.m_lstMessages[0].strText,
           QStringLiteral("can't write file.\n\nファイル: %1\n理由: ").arg(QDir::toNativeSeparators(strPath)) + reason);
  QCOMPARE(dlg.prompts.m_lstMessages[0].strCaption, QApplication::applicationName());
  QCOMPARE(dlg.prompts.m_lstMessages[0].nIcon, MessageIcon::Warning);
  QCOMPARE(ReadFile(m_dir.filePath(QStringLiteral("kept.csv"))), existing);
  // Nothing half-written is left beside it.
  QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept*")}, QDir::Files), QStringList{"kept.csv"});
}

// The file the result was loaded from is never overwritten by its export,
// under its own name or through a link; once the pane's text is analysed,
// the file is no longer the source.
void CommandsTest::exportRefusesTheLoadedFile() {
  const QString strPath = m_dir.filePath(QStringLiteral("原稿.txt"));
  const QByteArray source = Utf16LeWithMark(kFixtureText);
  QVERIFY(WriteFile(strPath, source));
  const QString strLink = m_dir.filePath(QStringLiteral("原稿へのリンク.txt"));
  QVERIFY(QFile::link(strPath, strLink));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  DropFiles(dlg->m_ctlText, {strPath});
  QVERIFY(dlg->m_ctlResultList->model()->rowCount() > 0);
  for (const QString& strTarget : {strPath, strLink}) {
    dlg.prompts.m_lstMessages.clear();
    dlg.prompts.m_strSavePath = strTarget;
    dlg->OnExportCsv();
    QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
    QCOMPARE(dlg.prompts.m_lstMessages[0].strText,
             QStringLiteral("can't write file.\n\nファイル: %1\n理由: "
                            "解析したテキストの読み込み元のファイルです。別のファイル名を選んでください。")
                 .arg(QDir::toNativeSeparators(strTarget)));
    QCOMPARE(dlg.prompts.m_lstMessages[0].nIcon, MessageIcon::Warning);
    QCOMPARE(ReadFile(strPath), source);
  }
  dlg->OnAnalyze();  // the pane's text: the file is no longer what the result came from
  dlg.prompts.m_lstMessages.clear();
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
  QVERIFY(ReadFile(strPath) != source);
  QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
}

void CommandsTest::copyNeedsListFocus() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {0});
  QApplication::clipboard()->setText(QStringLiteral("before"));
  for (QWidget* p : {static_cast<QWidget*>(dlg->m_ctlText), static_cast<QWidget*>(dlg->m_ctlFilterText)}) {
    p->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), p);
    QTest::keyClick(p, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
  }
  dlg->m_ctlResultList->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), dlg->m_ctlResultList);
  QTest::keyClick(dlg->m_ctlResultList, Qt::Key_C, Qt::ControlModifier);
  int n = 0;
  QCOMPARE(QApplication::clipboard()->text(), ToQString(dlg->m_engine.GetContextText(0, &n, nullptr)));
  QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("テスト\t")));
}

void CommandsTest::copyTakesRowsInListOrder() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  SelectRows(*dlg, {4, 1, 2});
  dlg->m_ctlResultList->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), dlg->m_ctlResultList);
  QTest::keyClick(dlg->m_ctlResultList, Qt::Key_C, Qt::ControlModifier);
  const QStringList lstLines = QApplication::clipboard()->text().split(u'\n');
  QCOMPARE(lstLines.size(), 4);
  QCOMPARE(lstLines[3], QString());
  const QStringList lstTerms = Column(*dlg, COL_TERM);
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int nRow = QList<int>{1, 2, 4}[i];
    QCOMPARE(lstLines[i] + u'\n', ToQString(dlg->m_engine.GetContextText(nRow, &n, nullptr)));
    QVERIFY(lstLines[i].startsWith(lstTerms[nRow] + u'\t'));
  }
}

void CommandsTest::copyWithoutSelectionEmptiesClipboard() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  QApplication::clipboard()->setText(QStringLiteral("before"));
  dlg->m_ctlResultList->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), dlg->m_ctlResultList);
  dlg->m_ctlResultList->clearSelection();
  dlg->OnCopyResults();
  QCOMPARE(QApplication::clipboard()->text(), QString());
}

void CommandsTest::exportSuggestsDroppedFileName() {
  // The save dialog's name starts with the dropped file's name with .csv,
  // in its folder; for the pane's text, or after a refused file, empty.
  const QString strPath = m_dir.filePath(QStringLiteral("取扱説明書.v2.txt"));
  QVERIFY(WriteFile(strPath, Utf16LeWithMark(kFixtureText)));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  DropFiles(dlg->m_ctlText, {strPath});
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_lastRequest.strInitialName, QStringLiteral("*.csv"));
  QCOMPARE(dlg.prompts.m_lastRequest.strSuggestedPath, m_dir.filePath(QStringLiteral("取扱説明書.v2.csv")));
  Analyze(*dlg, kFixtureText);
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_lastRequest.strSuggestedPath, QString());
  DropFiles(dlg->m_ctlText, {m_dir.filePath(QStringLiteral("missing.txt"))});
  dlg->OnExportCsv();
  QCOMPARE(dlg.prompts.m_lastRequest.strSuggestedPath, QString());
  QCOMPARE(dlg.prompts.m_nSaveDialogs, 3);
}

void CommandsTest::saveDialog_data() {
  QTest::addColumn<QString>("suggested");  // file name in the test folder, or none
  QTest::addColumn<QString>("typed");      // what the user types into the name box, or nothing
  QTest::addColumn<bool>("exists");        // the file chosen exists already
  QTest::addColumn<bool>("replace");       // the answer to the overwrite question
  QTest::addColumn<QString>("chosen");     // the path the dialog gives, in the test folder
  QTest::addColumn<int>("type");           // the file type the user picks (-1: leaves the default)
  QTest::newRow("nothing suggested, .csv added") << "" << "terms" << false << false << "terms.csv" << -1;
  QTest::newRow("an extension typed stays") << "" << "terms.txt" << false << false << "terms.txt" << -1;
  QTest::newRow("the suggestion taken") << "manual.csv" << "" << false << false << "manual.csv" << -1;
  QTest::newRow("overwrite confirmed") << "" << "old" << true << true << "old.csv" << -1;
  QTest::newRow("overwrite declined") << "" << "old" << true << false << "" << -1;
  QTest::newRow("CSV picked, .csv added") << "" << "terms" << false << false << "terms.csv" << 1;
  QTest::newRow("CSV with mark picked, .csv added") << "" << "terms" << false << false << "terms.csv" << 2;
  QTest::newRow("TBX picked, .tbx added") << "" << "terms" << false << false << "terms.tbx" << 3;
  QTest::newRow("TBX picked, an extension typed stays") << "" << "terms.xml" << false << false << "terms.xml" << 3;
}

void CommandsTest::saveDialog() {
  // Qt's own save dialog as the program shows it: "*.csv" picks the filter,
  // the name box starts empty or with the suggestion, a name without an
  // extension gets .csv, and an existing file is replaced only when the
  // user says so.
  QFETCH(QString, suggested);
  QFETCH(QString, typed);
  QFETCH(bool, exists);
  QFETCH(bool, replace);
  QFETCH(QString, chosen);
  QFETCH(int, type);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  if (exists) QVERIFY(WriteFile(dir.filePath(QStringLiteral("old.csv")), "x"));
  SaveRequest request;
  request.strDefaultSuffix = QStringLiteral("csv");
  request.strInitialName = QStringLiteral("*.csv");
  request.strSuggestedPath = suggested.isEmpty() ? QString() : dir.filePath(suggested);
  request.lstNameFilters = NameFiltersFromPairs(ExportFilterPairs());
  request.lstSuffixes = ExportSuffixes();

  QString strFilter, strNameAtFirst, strQuestion;
  WhenShown<QFileDialog>([&](QFileDialog* pDialog) {
    strFilter = pDialog->selectedNameFilter();
    if (type >= 0) {  // the user picks another file type
      auto* pTypes = pDialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(pTypes);
      pTypes->setCurrentIndex(type);
      emit pTypes->activated(type);  // what a click on an item sends
      emit pTypes->textActivated(pTypes->itemText(type));
    }
    auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(pName);
    strNameAtFirst = pName->text();
    if (!typed.isEmpty()) pName->setText(dir.filePath(typed));
    if (exists)
      WhenShown<QMessageBox>([&, pDialog](QMessageBox* pBox) {
        strQuestion = pBox->text();
        pBox->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        if (!replace) QTimer::singleShot(0, pDialog, &QFileDialog::reject);  // the user gives up
      });
    // The user presses 保存.
    auto* pButtons = pDialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(pButtons && pButtons->button(QDialogButtonBox::Save));
    pButtons->button(QDialogButtonBox::Save)->click();
  });
  DesktopPrompts prompts;
  const SaveChoice choice = prompts.AskSavePath(nullptr, request);
  const QString strPath = choice.strPath;
  if (!chosen.isEmpty()) QCOMPARE(choice.nFilter, std::max(type, 0));

  QCOMPARE(strFilter, QStringLiteral("タブ区切りテキスト (*.csv)"));
  QCOMPARE(strNameAtFirst, suggested);
  QCOMPARE(strPath, chosen.isEmpty() ? QString() : dir.filePath(chosen));
  if (exists) {
    // Asked, in Japanese, naming the file.
    QVERIFY2(strQuestion.contains(QStringLiteral("old.csv")) && strQuestion.contains(QStringLiteral("置き換え")),
             qPrintable(strQuestion));
  }
}

void CommandsTest::dragOverWindowShowsHighlight() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  auto* pHighlight = dlg->findChild<DropHighlight*>();
  QVERIFY(pHighlight && !pHighlight->isVisible());
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("a.txt")))});
  const QPoint pt = dlg->m_ctlFilterText->rect().center();
  auto send = [&](QWidget* pTarget, QEvent::Type nType, QMimeData* pMime) {
    if (nType == QEvent::DragLeave) {
      QDragLeaveEvent leave;
      QApplication::sendEvent(pTarget, &leave);
    } else {
      QDragEnterEvent enter(pt, Qt::CopyAction, pMime, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(pTarget, &enter);
    }
  };
  // Over a control: the whole window is highlighted, on top of everything.
  send(dlg->m_ctlFilterText, QEvent::DragEnter, &files);
  QVERIFY(pHighlight->isVisible());
  QCOMPARE(pHighlight->geometry(), dlg->rect());
  QCOMPARE(dlg->childAt(dlg->m_ctlFilterText->geometry().center()), dlg->m_ctlFilterText);  // clicks go through
  // Gone once the files leave the window, or are dropped.
  send(dlg->m_ctlFilterText, QEvent::DragLeave, nullptr);
  QVERIFY(!pHighlight->isVisible());
  DropFiles(dlg->m_ctlResultList->viewport(), {m_dir.filePath(QStringLiteral("a.txt"))});
  QVERIFY(!pHighlight->isVisible());
  // Dragged text is no file: nothing to show.
  QMimeData text;
  text.setText(QStringLiteral("形態素解析"));
  send(dlg->m_ctlText->viewport(), QEvent::DragEnter, &text);
  QVERIFY(!pHighlight->isVisible());
}

void CommandsTest::pasteReplacesOrInserts_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("selStart");
  QTest::addColumn<int>("selEnd");  // -1: to the end
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("after");
  QString strBook;
  for (int i = 0; i < 20000; ++i) strBook += QStringLiteral("形態素解析の手順を述べる。\n");
  QTest::newRow("into the empty pane") << "" << 0 << 0 << "一行目\n二行目" << "一行目\n二行目";
  QTest::newRow("a book into the empty pane") << "" << 0 << 0 << strBook << strBook;
  QTest::newRow("over all of the text") << "古い文\n二行目" << 0 << -1 << "新しい文" << "新しい文";
  QTest::newRow("at the caret") << "前後" << 1 << 1 << "中" << "前中後";
  QTest::newRow("over part of the text") << "前後文" << 1 << 2 << "中\n次" << "前中\n次文";
  QTest::newRow("CR LF line ends") << "" << 0 << 0 << "一\r\n二" << "一\n二";
  QTest::newRow("a book at the caret in a book")  // the caret would be far in: it stays at the start
      << strBook << 7 << 7 << strBook << strBook.left(7) + strBook + strBook.mid(7);
  QTest::newRow("a line at the caret at the end of a book")
      << strBook << int(strBook.size()) << int(strBook.size()) << "末尾" << strBook + "末尾";
  QTest::newRow("over part, CR LF") << "前後文" << 1 << 2 << "中\r\n次" << "前中\n次文";
  // A book goes in 64 K code units at a time: here a CR ends the first 64 K
  // and its LF starts the rest, and it is still one line break.
  const QString strLine = QStringLiteral("形態素解析の手順を述べる。");
  const QString strCrLfBook = QStringLiteral("前置") + (strLine + QStringLiteral("\r\n")).repeated(5000);
  QCOMPARE(strCrLfBook.at(64 * 1024 - 1), u'\r');
  QTest::newRow("a book in CR LF lines") << "" << 0 << 0 << strCrLfBook
                                         << QStringLiteral("前置") + (strLine + u'\n').repeated(5000);
  QTest::newRow("a book in CR lines") << "前後" << 1 << 1 << (strLine + u'\r').repeated(5000)
                                      << QStringLiteral("前") + (strLine + u'\n').repeated(5000) + QStringLiteral("後");
}

void CommandsTest::pasteReplacesOrInserts() {
  QFETCH(QString, before);
  QFETCH(int, selStart);
  QFETCH(int, selEnd);
  QFETCH(QString, pasted);
  QFETCH(QString, after);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlText->setPlainText(before);
  QTextCursor cursor(dlg->m_ctlText->document());
  cursor.setPosition(selStart);
  cursor.setPosition(selEnd < 0 ? dlg->m_ctlText->document()->characterCount() - 1 : selEnd, QTextCursor::KeepAnchor);
  dlg->m_ctlText->setTextCursor(cursor);
  QApplication::clipboard()->setText(pasted);
  dlg->m_ctlText->setFocus();
  QTest::keyClick(dlg->m_ctlText, Qt::Key_V, Qt::ControlModifier);
  // A book goes in a slice per event; whoever reads the text reads all of
  // it, the rest of the paste inserted first.
  QCOMPARE(dlg->PaneText(), after);
  QVERIFY(!dlg->m_ctlText->IsPasting());
  // The caret right after the pasted text.
  const int nCaret = selStart + static_cast<int>(QString(pasted).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size());
  QCOMPARE(dlg->m_ctlText->textCursor().position(), nCaret);
  QVERIFY(!dlg->m_ctlText->textCursor().hasSelection());
  // Still centred, and analysed as it stands.
  QCOMPARE(dlg->m_ctlText->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  dlg->OnAnalyze();
  QCOMPARE(ToQString(dlg->m_engine.m_strSource), after);
  // One undo takes the whole paste back, the selection it replaced too.
  dlg->m_ctlText->undo();
  QCOMPARE(dlg->PaneText(), before);
}

// What comes while a long paste is still going in acts on the text with
// all of the paste in: a typed character lands after it; text set anew
// (context lines, the emptied pane) ends it.
void CommandsTest::inputDuringALongPasteFollowsIt() {
  QString strBook;
  for (int i = 0; i < 150000; ++i) strBook += QStringLiteral("形態素解析の手順を述べる。\n");
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlText->setPlainText(QStringLiteral("前後"));
  QTextCursor cursor(dlg->m_ctlText->document());
  cursor.setPosition(1);
  dlg->m_ctlText->setTextCursor(cursor);
  dlg->m_ctlText->setFocus();
  QApplication::clipboard()->setText(strBook);
  QTest::keyClick(dlg->m_ctlText, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(dlg->m_ctlText, Qt::Key_A);
  QCOMPARE(dlg->PaneText(), QStringLiteral("前") + strBook + QStringLiteral("a後"));

  QTest::keyClick(dlg->m_ctlText, Qt::Key_V, Qt::ControlModifier);
  dlg->m_ctlText->setPlainText(QStringLiteral("文脈"));
  QTest::qWait(50);  // the paste's timer, had it outlived the text it was for
  QCOMPARE(dlg->PaneText(), QStringLiteral("文脈"));
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
