// The window's messages for failed reads and writes, worded from the
// engine's failure kinds: each reason the window can meet, including those a
// test run as root cannot bring about (no access). The drops and exports
// that show them are in commands_test.cpp and text_file_commands_test.cpp.
#include <QTest>

#include <cerrno>

#include "failure_messages.h"

using namespace lexorin;
using namespace lexorin::ui;
using platform::WriteFailure;

// The macro has to stand at global scope, because it specialises a template of Qt's own. addColumn
// and QFETCH find a column's type through this metatype.
Q_DECLARE_METATYPE(lexorin::TextReadReport)
Q_DECLARE_METATYPE(lexorin::WriteResult)

namespace {

// Japanese in both folder and file name, so the messages have to carry a path beyond ASCII
// unharmed. It serves as text only: no test here creates the file.
const QString kPath = QStringLiteral("/home/ユーザー/原稿.txt");

// Fields other than the status keep their defaults, and each row then fills in just those its
// wording depends on.
TextReadReport ReadReport(TextReadReport::Status nStatus) {
  TextReadReport report;
  report.nStatus = nStatus;
  return report;
}

// The status follows from the step: kOntoSource has a status of the same name, and each other step
// counts as kFailed. The folder is filled in for every step, though the expected texts name it
// only for kCreate.
WriteResult Failed(WriteFailure::Step nStep, int nErrno, bool bReplacing = false) {
  WriteResult result;
  result.nStatus = nStep == WriteFailure::kOntoSource ? WriteResult::kOntoSource : WriteResult::kFailed;
  result.failure.nStep = nStep;
  result.failure.nErrno = nErrno;
  result.failure.folder = "/home/ユーザー";
  result.bReplacing = bReplacing;
  return result;
}

}  // namespace

// Each data row pairs a hand-built report or result with the reason expected from it, and the test
// of the same name wraps that reason in the fixed heading and path. No read or write has to fail
// for this, so a new failure kind needs just a row.
class FailureMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void readFailures_data();
  void readFailures();
  void undecodableNamesEachEncodingTried();
  void writeFailures_data();
  void writeFailures();
  void unknownErrorKeepsTheSystemsText();
};

// One report is changed step by step between rows. Streaming it into a row stores a copy, so later
// changes leave earlier rows alone, but a field set for one row stays set for the next until
// ReadReport starts afresh.
void FailureMessagesTest::readFailures_data() {
  QTest::addColumn<TextReadReport>("report");
  QTest::addColumn<QString>("reason");

  TextReadReport report = ReadReport(TextReadReport::kCannotOpen);
  report.nErrno = EACCES;
  QTest::newRow("no access") << report << "アクセスが許可されていません。";
  report.nErrno = ENOENT;
  QTest::newRow("missing") << report << "そのファイルまたはフォルダーはありません。";
  report.nErrno = EISDIR;
  QTest::newRow("a folder") << report << "フォルダーです。ファイルを選んでください。";

  report = ReadReport(TextReadReport::kReadError);
  report.nErrno = EIO;
  // The offset is shown with digit grouping: 65536 becomes 65,536.
  report.nReadOffset = 65536;
  QTest::newRow("read error") << report
                              << "65,536 バイトまで読んだところで読み込みに失敗しました。ディスクの読み書きでエラーが起きました。";

  report = ReadReport(TextReadReport::kTooLarge);
  report.nFound = 300000000;
  report.nLimit = 268435456;
  QTest::newRow("too large, text")
      << report << "ファイルが大きすぎます: 300,000,000 符号単位 (UTF-16)で、上限は 268,435,456 符号単位です。";
  // A found size of 0 stands for a size that was never learnt, so the text gives the limit alone.
  // The limit is still the 268435456 set for the row before.
  report.nFound = 0;
  QTest::newRow("too large, stopped at the limit")
      << report << "ファイルが大きすぎます: 上限の 268,435,456 符号単位 (UTF-16)を超えています。";
  report.nFound = 2000000000;
  report.nLimit = 1073741828;
  // Switches the unit in the text from UTF-16 code units to bytes, for the found size and the
  // limit alike.
  report.bBytes = true;
  QTest::newRow("too large, bytes") << report
                                    << "ファイルが大きすぎます: 2,000,000,000 バイトで、上限は 1,073,741,828 バイトです。";

  // A fresh report also drops bBytes and the sizes of the rows above.
  report = ReadReport(TextReadReport::kChanged);
  report.nSizeBefore = 1000;
  report.nSizeAfter = 1500;
  QTest::newRow("changed in size")
      << report
      << "読み込んでいる間にファイルが変更されました (開いたときは 1,000 バイト、読み終えたときは 1,500 バイト)。"
         "何も解析していません。";
  // Equal sizes, 1,000 before and after, would tell the user nothing, so the bracketed sizes
  // disappear from the text.
  report.nSizeAfter = 1000;
  QTest::newRow("changed, same size") << report << "読み込んでいる間にファイルが変更されました。何も解析していません。";
}

void FailureMessagesTest::readFailures() {
  QFETCH(TextReadReport, report);
  QFETCH(QString, reason);
  QCOMPARE(ReadFailureMessage(kPath, TextEncoding::kAuto, report),
           QStringLiteral("ファイルが開けませんでした。\n\nファイル: ") + kPath + QStringLiteral("\n理由: ") + reason);
}

void FailureMessagesTest::undecodableNamesEachEncodingTried() {
  TextReadReport report = ReadReport(TextReadReport::kUndecodable);
  // Each entry holds an encoding, the offset of its first bad byte and whether its converter is
  // missing. When it is missing, the offset is not shown. Offsets here are not grouped: 1234567
  // stays as it is.
  report.lstTried = {{TextEncoding::kUtf8, 3, false}, {TextEncoding::kShiftJis, 1234567, false},
                     {TextEncoding::kIso2022Jp, 0, true}};
  QCOMPARE(ReadFailureMessage(kPath, TextEncoding::kAuto, report),
           QStringLiteral("文字コードを判別できませんでした。試したどの文字コードでも読めないバイトがあります。\n\n"
                          "ファイル: ") +
               kPath +
               QStringLiteral("\n試した文字コードと最初の不正なバイト:\nUTF-8: オフセット 3\nShift_JIS: オフセット 1234567\n"
                              "ISO-2022-JP: この環境には変換がありません"));
  // With one encoding asked for instead of kAuto, the heading names that encoding and a single
  // offset replaces the list.
  report.lstTried = {{TextEncoding::kEucJp, 17, false}};
  QCOMPARE(ReadFailureMessage(kPath, TextEncoding::kEucJp, report),
           QStringLiteral("EUC-JP として読めないバイトがあります。\n\nファイル: ") + kPath +
               QStringLiteral("\n最初の不正なバイト: オフセット 17"));
}

// Rows with error number 0 are those where the step alone gives the reason.
void FailureMessagesTest::writeFailures_data() {
  QTest::addColumn<WriteResult>("result");
  QTest::addColumn<QString>("reason");
  QTest::newRow("no access") << Failed(WriteFailure::kOpen, EACCES) << "アクセスが許可されていません。";
  QTest::newRow("read-only file system") << Failed(WriteFailure::kOpen, EROFS) << "読み取り専用のファイルシステムです。";
  QTest::newRow("onto the source") << Failed(WriteFailure::kOntoSource, 0)
                                   << "解析したテキストの読み込み元のファイルです。別のファイル名を選んでください。";
  QTest::newRow("no folder") << Failed(WriteFailure::kNoFolder, 0) << "保存先のフォルダーが見つかりません。";
  QTest::newRow("cannot create beside")
      << Failed(WriteFailure::kCreate, EACCES)
      << "フォルダー /home/ユーザー に新しいファイルを作れません。アクセスが許可されていません。";
  QTest::newRow("disk full, new file") << Failed(WriteFailure::kWrite, ENOSPC)
                                       << "書き込みの途中で失敗しました。ディスクがいっぱいです。";
  // bReplacing is what adds the last sentence, that the old file is still there; the row above has
  // the same step and error without it.
  QTest::newRow("disk full, replacing")
      << Failed(WriteFailure::kWrite, ENOSPC, true)
      << "書き込みの途中で失敗しました。ディスクがいっぱいです。元のファイルはそのまま残っています。";
  QTest::newRow("quota, on commit")
      << Failed(WriteFailure::kReplace, EDQUOT, true)
      << "書き上げたファイルで置き換えられませんでした。ディスクの使用量の上限に達しました。元のファイルはそのまま残っています。";
  // bReplacing is set here too, but the sentence about the old file must not follow, since another
  // program has replaced or removed that file.
  QTest::newRow("replaced meanwhile")
      << Failed(WriteFailure::kChanged, 0, true)
      << "書き込んでいる間に、ほかのプログラムがこのファイルを置き換えたか削除しました。そのままにしてあります。";
}

void FailureMessagesTest::writeFailures() {
  QFETCH(WriteResult, result);
  QFETCH(QString, reason);
  QCOMPARE(WriteFailureMessage(kPath, result),
           QStringLiteral("can't write file.\n\nファイル: ") + kPath + QStringLiteral("\n理由: ") + reason);
}

// ECONNRESET stands for an error without a wording of its own. The system's text can vary, so only
// the start and the length are checked. With a three-digit number the start takes 17 characters,
// as in "システムのエラーです (104: ", so more than 20 means that text follows.
void FailureMessagesTest::unknownErrorKeepsTheSystemsText() {
  const QString strReason = SystemReason(ECONNRESET);
  QVERIFY2(strReason.startsWith(QStringLiteral("システムのエラーです (%1: ").arg(ECONNRESET)), qPrintable(strReason));
  QVERIFY2(strReason.size() > 20, qPrintable(strReason));  // with the system's own words
}

// No application object is created, so the message functions have to work without one, and the
// test needs no display.
QTEST_APPLESS_MAIN(FailureMessagesTest)
#include "failure_messages_test.moc"
