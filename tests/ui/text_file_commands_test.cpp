// Reading text files into the window: a drop in any encoding, the Open
// command (Ctrl+O and the text pane's context menu) with its encoding list,
// the title that names the file, and the message for a file no encoding reads.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <string>
#include <string_view>

#include "dialog_fixture.h"
#include "open_text_dialog.h"
#include "qt_text.h"
#include "text_pane_menu.h"
#include "../encoded_phrases.h"
#include "../utf16le_bytes.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;
using lexorin::TextEncoding;

namespace {

// The title with no file named; a loaded file adds " - name (encoding)" to it, so comparing with
// the bare value shows that the result belongs to no file.
const QString kTitle = QStringLiteral("Lexorin (Build 0008)");

// Passing the length keeps zero bytes, which UTF-16 text can hold and a conversion from a C string
// would stop at.
QByteArray Bytes(std::string_view bytes) { return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())); }

// True only if the file opened and took every byte. The file closes on return, so its contents are
// flushed before a test hands the path to the window.
bool WriteFile(const QString& strPath, const QByteArray& bytes) {
  QFile f(strPath);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Sends the enter and drop events straight to the widget, with no real drag. sendEvent returns
// after delivery, so the mime data on the stack outlives both events; the posted events are then
// run so that callers can check the outcome at once.
void DropFile(QWidget* pTarget, const QString& strPath) {
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(strPath)});
  const QPointF pt = QRectF(pTarget->rect()).center();
  QDragEnterEvent enter(pt.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &enter);
  QDropEvent drop(pt, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &drop);
  QCoreApplication::sendPostedEvents();  // the drop command runs after the drop
}

// The terms the window lists for the phrase analysed from the pane.
QStringList PhraseTerms() {
  // A window of its own, gone on return, so the expected terms leave no trace in the window under
  // test.
  ShownDialog dlg;
  Analyze(*dlg, ToQString(lexorin::test::kPhrase));
  return Column(*dlg, COL_TERM);
}

}  // namespace

// Qt Test runs each private slot as a test, feeding dropInEveryEncoding from the rows of its _data
// slot. Every test builds its own ShownDialog, whose scripted prompts answer the dialogs and
// record the messages, so no window state passes between tests.
class TextFileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void dropInEveryEncoding_data();
  void dropInEveryEncoding();
  void undecodableDropShowsWhatWasTried();
  void openCommandReadsTheChosenEncoding();
  void openCancelledChangesNothing();
  void namedEncodingThatDoesNotFit();
  void openedFilePastTheLimit();
  void textPaneMenuHoldsOpenAndTheEditActions();
  void openDialogListsTheEncodings();

 private:
  // Shared by the whole run and removed with the test object. Tests use different file names, and
  // the rows of dropInEveryEncoding overwrite one file in turn.
  QTemporaryDir m_dir;
};

// Each row holds the same phrase in other bytes. The title gives the bare name for UTF-8 and for
// text with a byte-order mark, and puts "自動判別: " before the name in the other rows.
void TextFileCommandsTest::dropInEveryEncoding_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("encoding");  // as the title shows it
  const std::u16string phrase(lexorin::test::kPhrase);
  QTest::newRow("UTF-8") << Bytes(lexorin::test::kPhraseUtf8) << "UTF-8";
  QTest::newRow("UTF-16LE with mark") << Bytes("\xFF\xFE" + lexorin::test::Utf16LeBytes(phrase)) << "UTF-16LE";
  QTest::newRow("UTF-16BE with mark") << Bytes("\xFE\xFF" + lexorin::test::Utf16BeBytes(phrase)) << "UTF-16BE";
  QTest::newRow("UTF-16LE") << Bytes(lexorin::test::Utf16LeBytes(phrase)) << "自動判別: UTF-16LE";
  QTest::newRow("Shift_JIS") << Bytes(lexorin::test::kPhraseShiftJis) << "自動判別: Shift_JIS";
  QTest::newRow("EUC-JP") << Bytes(lexorin::test::kPhraseEucJp) << "自動判別: EUC-JP";
  QTest::newRow("ISO-2022-JP") << Bytes(lexorin::test::kPhraseIso2022Jp) << "自動判別: ISO-2022-JP";
}

void TextFileCommandsTest::dropInEveryEncoding() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, encoding);
  const QStringList lstExpected = PhraseTerms();
  // With no expected terms, a drop that listed nothing would pass the comparison below.
  QVERIFY(!lstExpected.isEmpty());
  const QString strPath = m_dir.filePath(QStringLiteral("入力.txt"));
  QVERIFY(WriteFile(strPath, bytes));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // Differs from the file's text, so the checks show that the terms came from the file and that
  // the drop left the pane alone.
  const QString strPane = QStringLiteral("前の文章はそのまま残る");
  dlg->m_ctlText->setPlainText(strPane);

  DropFile(dlg->m_ctlResultList->viewport(), strPath);

  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
  QCOMPARE(Column(*dlg, COL_TERM), lstExpected);
  QCOMPARE(dlg->m_ctlText->toPlainText(), strPane);
  QCOMPARE(dlg->windowTitle(), kTitle + QStringLiteral(" - 入力.txt (%1)").arg(encoding));
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/%1").arg(lstExpected.size()));
  // Text analysed from the pane is no longer the file's.
  dlg->OnAnalyze();
  QCOMPARE(dlg->windowTitle(), kTitle);
}

void TextFileCommandsTest::undecodableDropShowsWhatWasTried() {
  const QString strPath = m_dir.filePath(QStringLiteral("bad.txt"));
  // Seven bytes, where 0x82 at offset 3 can't start a character in UTF-8 or EUC-JP. Shift_JIS
  // reads 0x82 0xA0 as one character and gets as far as 0xFF at offset 6, hence the offsets
  // expected in the message.
  QVERIFY(WriteFile(strPath, QByteArray("OK \x82\xa0 \xFF", 7)));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // A readable file goes first, so that the failed drop has a result and a title it could wrongly
  // replace.
  const QString strGood = m_dir.filePath(QStringLiteral("good.txt"));
  QVERIFY(WriteFile(strGood, Bytes(lexorin::test::kPhraseShiftJis)));
  DropFile(dlg->m_ctlText, strGood);
  QVERIFY(dlg->m_ctlResultList->model()->rowCount() > 0);

  const QStringList lstBefore = Column(*dlg, COL_TERM);
  const QString strTitle = dlg->windowTitle();

  DropFile(dlg->m_ctlText, strPath);

  // The file read before stays the result.
  QCOMPARE(Column(*dlg, COL_TERM), lstBefore);
  QCOMPARE(dlg->windowTitle(), strTitle);
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
  const ScriptedPrompts::Message& msg = dlg.prompts.m_lstMessages[0];
  QCOMPARE(msg.strCaption, QStringLiteral("読み込み失敗"));
  QCOMPARE(msg.nIcon, MessageIcon::None);
  QVERIFY2(msg.strText.startsWith(QStringLiteral("文字コードを判別できませんでした。")), qPrintable(msg.strText));
  QVERIFY2(msg.strText.contains(strPath), qPrintable(msg.strText));
  for (const char* line : {"UTF-8: オフセット 3", "EUC-JP: オフセット 3", "Shift_JIS: オフセット 6"})
    QVERIFY2(msg.strText.contains(QString::fromUtf8(line)), qPrintable(msg.strText));
}

void TextFileCommandsTest::openCommandReadsTheChosenEncoding() {
  // UTF-8 "éééé" whose bytes are also four kanji in EUC-JP: named, EUC-JP wins.
  const QString strPath = m_dir.filePath(QStringLiteral("named.txt"));
  QVERIFY(WriteFile(strPath, QByteArray("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 8)));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // The scripted answer to the Open dialog, set before the key press because the command asks for
  // it while it runs.
  dlg.prompts.m_openChoice = {strPath, TextEncoding::kEucJp};
  dlg->m_ctlText->setFocus();

  QTest::keyClick(dlg->m_ctlText, Qt::Key_O, Qt::ControlModifier);

  QCOMPARE(dlg.prompts.m_nOpenDialogs, 1);
  QCOMPARE(dlg->windowTitle(), kTitle + QStringLiteral(" - named.txt (EUC-JP)"));
  // In EUC-JP each pair 0xC3 0xA9 is U+8FBF, so eight bytes give four code units; read as UTF-8
  // they would give four U+00E9 instead.
  QCOMPARE(dlg->m_engine.m_strSource, std::u16string(4, u'\u8FBF'));
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(0));
}

void TextFileCommandsTest::openCancelledChangesNothing() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  const QStringList lstBefore = Column(*dlg, COL_TERM);
  dlg->ChooseAndOpenTextFile();  // the scripted dialog is cancelled
  // Shows that the dialog was really asked for; a command that did nothing would also leave the
  // list and title unchanged.
  QCOMPARE(dlg.prompts.m_nOpenDialogs, 1);
  QCOMPARE(Column(*dlg, COL_TERM), lstBefore);
  QCOMPARE(dlg->windowTitle(), kTitle);
}

// A named encoding is binding: bytes that don't fit it give a message and an empty list, with no
// fallback to detection, though the Shift_JIS row above shows that detection would read them.
void TextFileCommandsTest::namedEncodingThatDoesNotFit() {
  const QString strPath = m_dir.filePath(QStringLiteral("sjis.txt"));
  QVERIFY(WriteFile(strPath, Bytes(lexorin::test::kPhraseShiftJis)));
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg.prompts.m_openChoice = {strPath, TextEncoding::kEucJp};
  dlg->ChooseAndOpenTextFile();
  QCOMPARE(dlg->m_ctlResultList->model()->rowCount(), 0);
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
  const QString& strText = dlg.prompts.m_lstMessages[0].strText;
  QVERIFY2(strText.startsWith(QStringLiteral("EUC-JP として読めないバイトがあります。")), qPrintable(strText));
  QVERIFY2(strText.contains(QStringLiteral("最初の不正なバイト: オフセット 0")), qPrintable(strText));
}

// The Open command refuses a file past the size limit with the message a
// drop gives (and the command-line tool), before reading any of it.
void TextFileCommandsTest::openedFilePastTheLimit() {
  const QString strPath = m_dir.filePath(QStringLiteral("巨大.txt"));
  QFile huge(strPath);
  // 5 << 30 is 5,368,709,120, the size the message quotes; the qint64 operand keeps the shift from
  // overflowing a 32-bit int. resize sets the length without the test writing any contents.
  QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64{5} << 30));
  huge.close();
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, ToQString(lexorin::test::kPhrase));
  const QStringList lstBefore = Column(*dlg, COL_TERM);
  dlg.prompts.m_openChoice = {strPath, TextEncoding::kShiftJis};
  dlg->ChooseAndOpenTextFile();
  QCOMPARE(Column(*dlg, COL_TERM), lstBefore);
  QCOMPARE(dlg->windowTitle(), kTitle);
  QCOMPARE(dlg.prompts.m_lstMessages.size(), size_t(1));
  QCOMPARE(dlg.prompts.m_lstMessages[0].strText,
           QStringLiteral("ファイルが開けませんでした。\n\nファイル: %1\n"
                          "理由: ファイルが大きすぎます: 5,368,709,120 バイトで、上限は 1,073,741,828 バイトです。")
               .arg(QDir::toNativeSeparators(strPath)));
  QCOMPARE(dlg.prompts.m_lstMessages[0].strCaption, QStringLiteral("読み込み失敗"));
}

void TextFileCommandsTest::textPaneMenuHoldsOpenAndTheEditActions() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  QAction* pOpen = dlg->findChild<QAction*>(QStringLiteral("open"));
  QVERIFY(pOpen);
  QCOMPARE(pOpen->text(), QStringLiteral("開く(&O)..."));
  QCOMPARE(pOpen->shortcut(), QKeySequence(QKeySequence::Open));
  // The test owns the menu, while the action stays a child of the window: adding an action to a
  // menu doesn't pass on ownership.
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(dlg->m_ctlText, pOpen, QPoint(5, 5)));
  // Compares pointers: the menu must hold the window's own action, so that both places run one
  // command.
  QCOMPARE(pMenu->actions().first(), pOpen);
  QStringList lstNames;
  for (const QAction* p : pMenu->actions()) lstNames << p->objectName();
  for (const char* name : {"edit-copy", "edit-paste", "select-all"})
    QVERIFY2(lstNames.contains(QString::fromLatin1(name)), qPrintable(lstNames.join(u',')));
  pOpen->trigger();
  QCOMPARE(dlg.prompts.m_nOpenDialogs, 1);
}

void TextFileCommandsTest::openDialogListsTheEncodings() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  // Declared after dlg, so it is destroyed before its parent, which would otherwise try to delete
  // an object on the stack.
  OpenTextDialog open(dlg.pDlg.get());
  QComboBox* pList = open.EncodingList();
  QStringList lstItems;
  for (int i = 0; i < pList->count(); ++i) lstItems << pList->itemText(i);
  QCOMPARE(lstItems, (QStringList{"自動判別", "UTF-8", "UTF-16LE", "UTF-16BE", "Shift_JIS", "EUC-JP", "ISO-2022-JP"}));
  QCOMPARE(open.Encoding(), TextEncoding::kAuto);
  // Index 4 counts from 自動判別 at 0, so this also checks that the list's order matches the values
  // Encoding() returns.
  pList->setCurrentIndex(4);
  QCOMPARE(open.Encoding(), TextEncoding::kShiftJis);
  // show() rather than exec(), which would block here until the dialog closed.
  open.show();
  QVERIFY(QTest::qWaitForWindowExposed(&open));
  QVERIFY(pList->isVisible());  // in the dialog's own layout
  open.reject();
}

// Supplies main() with a QApplication; the .moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
QTEST_MAIN(TextFileCommandsTest)
#include "text_file_commands_test.moc"
