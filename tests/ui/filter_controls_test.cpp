// The filter and option controls: what each change does to the list, the
// bound value edits, and the priority mode.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>

#include <climits>

#include "bound_value.h"
#include "dialog_fixture.h"
#include "qt_text.h"

using namespace lexorin::ui;
using namespace lexorin::ui::test;

namespace {

// The fixture plus a two-character term and an alphanumeric one.
const QString kWithShortAndAlnum = kFixtureText + QStringLiteral("解析、解析。ABCD、ABCD。");

// For comparisons where only the set of terms matters, not the order of the rows. The list is
// taken by value, so the caller's stays as it was.
QStringList Sorted(QStringList lst) {
  lst.sort();
  return lst;
}

}  // namespace

// Apart from the parsing test, each test builds its own dialog, so no filter, sort or selection
// carries over. Most analyse a text, change a control and read the outcome back from the list's
// term column and the status field. That field shows the selected row's number, counted from 1,
// over the number of rows, with 0 for no selection.
class FilterControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void boundValueParsing_data();
  void boundValueParsing();
  void typingInFilterRefreshesAndClearsSelection();
  void matchModes_data();
  void matchModes();
  void lengthModeSwitchesItsEdit();
  void valueEditsReadSignedAndFullWidth_data();
  void valueEditsReadSignedAndFullWidth();
  void frequencyBoundStartsOff();
  void valueEditsRefuseOtherPastes_data();
  void valueEditsRefuseOtherPastes();
  void checkBoxesResortAndExclude();
  void priorityChangeDiscardsResult();
  void analyseAfterSelectionAnalysesContextText();
  void hiddenClearButtonEmptiesPane();
};

// Digits are read up to the first other character, after optional blanks and one sign. Text
// without a number gives 0 and is not an error, so an edit being emptied still has a defined
// bound.
void FilterControlsTest::boundValueParsing_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("value");
  QTest::newRow("empty") << "" << 0;
  QTest::newRow("not a number") << "abc" << 0;
  QTest::newRow("digits then other") << "12x3" << 12;
  QTest::newRow("leading blanks") << " \t 7" << 7;
  QTest::newRow("plus") << "+5" << 5;
  QTest::newRow("minus") << "-5" << -5;
  QTest::newRow("sign alone") << "-" << 0;
  QTest::newRow("two signs") << "--5" << 0;
  QTest::newRow("full-width") << "３" << 3;
  QTest::newRow("full-width two digits") << "１２" << 12;
  QTest::newRow("mixed widths") << "1２3" << 123;
  QTest::newRow("ideographic space first") << "　4" << 4;
  QTest::newRow("int max") << "2147483647" << INT_MAX;
  // The smallest int itself must parse exactly; one below it, two rows further down, is clamped to
  // the same value.
  QTest::newRow("int min") << "-2147483648" << INT_MIN;
  QTest::newRow("beyond max is clamped") << "99999999999999999999" << INT_MAX;
  QTest::newRow("beyond min is clamped") << "-2147483649" << INT_MIN;
}

void FilterControlsTest::boundValueParsing() {
  QFETCH(QString, text);
  QFETCH(int, value);
  QCOMPARE(ParseBoundValue(text), value);
}

void FilterControlsTest::typingInFilterRefreshesAndClearsSelection() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  // Puts the list into an order other than the engine's, so the refresh below has a sort to undo.
  dlg->OnColumnClickResultList(COL_FREQ);
  SelectRows(*dlg, {2});
  // Row 2 counts from 0, so the status shows 3, out of six rows.
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("3/6"));

  dlg->m_ctlFilterText->setFocus();
  TypeText(dlg->m_ctlFilterText, QStringLiteral("文"));
  QCOMPARE(dlg->m_ctlFilterText->text(), QStringLiteral("文"));
  QCOMPARE(Column(*dlg, COL_TERM), (QStringList{"全文検索", "文字列"}));  // engine order: the sort is gone
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/2"));
  QVERIFY(!dlg->m_ctlResultList->selectionModel()->hasSelection());

  // The filter now reads 文字, which 全文検索 does not contain, so one of the two rows goes.
  TypeText(dlg->m_ctlFilterText, QStringLiteral("字"));
  QCOMPARE(Column(*dlg, COL_TERM), QStringList{"文字列"});
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/1"));
  // Two presses remove 字 and then 文. The emptied filter lets all six terms back in, and the
  // selection stays cleared.
  QTest::keyClick(dlg->m_ctlFilterText, Qt::Key_Backspace);
  QTest::keyClick(dlg->m_ctlFilterText, Qt::Key_Backspace);
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/6"));
}

// The mode is the index in the combo box: 0 partial, 1 exact, 2 prefix, 3 suffix. The terms are
// listed in the order the list must show them, as the test does not sort them.
void FilterControlsTest::matchModes_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QStringList>("terms");
  QTest::newRow("partial") << 0 << "文" << QStringList{"全文検索", "文字列"};
  QTest::newRow("partial, empty string") << 0 << ""
                                         << QStringList{"データベース", "テスト", "形態素", "プログラム", "全文検索", "文字列"};
  QTest::newRow("exact") << 1 << "文字列" << QStringList{"文字列"};
  QTest::newRow("exact, part of a term") << 1 << "文字" << QStringList{};
  // An empty filter is no special case in exact mode: no term equals the empty string, so the list
  // is empty, while in partial mode every term contains it.
  QTest::newRow("exact, empty string") << 1 << "" << QStringList{};
  QTest::newRow("prefix") << 2 << "文" << QStringList{"文字列"};
  QTest::newRow("suffix") << 3 << "索" << QStringList{"全文検索"};
  QTest::newRow("suffix, long vowel mark") << 3 << "ース" << QStringList{"データベース"};
}

void FilterControlsTest::matchModes() {
  QFETCH(int, mode);
  QFETCH(QString, filter);
  QFETCH(QStringList, terms);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  // Qt signals a combo box change only when the index really changes. The box opens at 0, so
  // choosing mode 0 directly would do nothing; going to 1 first makes the later step to 0 a real
  // change. For mode 3 this line picks 0, which is already current, and the step to 3 is the
  // change.
  dlg->m_ctlMatchMode->setCurrentIndex((mode + 1) % 4);  // a refresh in store order
  dlg->m_ctlFilterText->setText(filter);
  dlg->m_ctlMatchMode->setCurrentIndex(mode);
  QCOMPARE(Column(*dlg, COL_TERM), terms);
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/%1").arg(terms.size()));
}

// The text gives eight terms: the six of the fixture, 解析 and ABCD. ABCD stays excluded throughout,
// so seven is the most the list can show here.
void FilterControlsTest::lengthModeSwitchesItsEdit() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithShortAndAlnum);
  QCOMPARE(Column(*dlg, COL_TERM).size(), 6);  // 最小 3: no 解析; ABCD excluded by the check box

  // The blank entry means no length bound. The edit is disabled but not emptied, so its value can
  // serve again.
  dlg->m_ctlLengthMode->setCurrentIndex(0);
  QVERIFY(!dlg->m_ctlLengthValue->isEnabled());
  QCOMPARE(dlg->m_ctlLengthValue->text(), QStringLiteral("3"));  // kept
  QVERIFY(Column(*dlg, COL_TERM).contains(QStringLiteral("解析")));
  QCOMPARE(Column(*dlg, COL_TERM).size(), 7);

  dlg->m_ctlLengthMode->setCurrentIndex(2);  // 最大: the kept "3" counts again
  QVERIFY(dlg->m_ctlLengthValue->isEnabled());
  // The maximum is inclusive: three terms of exactly 3 characters pass, and 解析 with 2.
  QCOMPARE(Sorted(Column(*dlg, COL_TERM)), Sorted({"テスト", "形態素", "文字列", "解析"}));

  dlg->m_ctlLengthMode->setCurrentIndex(1);
  QCOMPARE(Sorted(Column(*dlg, COL_TERM)),
           Sorted({"データベース", "テスト", "形態素", "プログラム", "全文検索", "文字列"}));
}

// The length mode stays at its opening 最小. The terms have 6 (データベース), 5 (プログラム), 4 (全文検索), 3 or 2
// characters, so a bound of 5 leaves two, the one of exactly 5 among them.
void FilterControlsTest::valueEditsReadSignedAndFullWidth_data() {
  QTest::addColumn<QString>("lengthValue");
  QTest::addColumn<QStringList>("terms");
  QTest::newRow("ASCII 5") << "5" << QStringList{"データベース", "プログラム"};
  QTest::newRow("full-width ５") << "５" << QStringList{"データベース", "プログラム"};
  QTest::newRow("empty counts as 0") << "" << Sorted({"データベース", "テスト", "形態素", "プログラム", "全文検索", "文字列", "解析"});
  // A bound of -1 is not treated like 0: it empties the list, although every length is greater.
  QTest::newRow("negative minimum lets nothing pass") << "-1" << QStringList{};
}

void FilterControlsTest::valueEditsReadSignedAndFullWidth() {
  QFETCH(QString, lengthValue);
  QFETCH(QStringList, terms);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithShortAndAlnum);
  dlg->m_ctlLengthValue->setText(lengthValue);  // text the program sets is not checked
  QCOMPARE(Sorted(Column(*dlg, COL_TERM)), Sorted(terms));
}

// The bound depends on the mode, not on the edit: with nothing chosen (index -1) or the blank
// entry (0), a number in the edit has no effect.
void FilterControlsTest::frequencyBoundStartsOff() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  dlg->m_ctlFreqValue->setText(QStringLiteral("2"));  // typed while disabled: still no bound
  Analyze(*dlg, kFixtureText);
  QCOMPARE(dlg->m_ctlFreqMode->currentIndex(), -1);
  QCOMPARE(Column(*dlg, COL_TERM).size(), 6);

  // The 2 set earlier takes effect as soon as 最小 is chosen: テスト occurs 4 times and データベース 3 times,
  // the others once.
  dlg->m_ctlFreqMode->setCurrentIndex(1);
  QVERIFY(dlg->m_ctlFreqValue->isEnabled());
  QCOMPARE(Sorted(Column(*dlg, COL_TERM)), Sorted({"テスト", "データベース"}));
  dlg->m_ctlFreqValue->clear();
  QTest::keyClicks(dlg->m_ctlFreqValue, QStringLiteral("4a"));  // only digits get through typing
  QCOMPARE(dlg->m_ctlFreqValue->text(), QStringLiteral("4"));
  QCOMPARE(Column(*dlg, COL_TERM), QStringList{"テスト"});
  // No term occurs more than 4 times, so with 4 as the maximum all six pass.
  dlg->m_ctlFreqMode->setCurrentIndex(2);
  QCOMPARE(Column(*dlg, COL_TERM).size(), 6);
  dlg->m_ctlFreqMode->setCurrentIndex(0);
  QVERIFY(!dlg->m_ctlFreqValue->isEnabled());
  QCOMPARE(Column(*dlg, COL_TERM).size(), 6);
}

// A paste is taken whole or not at all: "12a" leaves "3", not "312". Accepted digits are appended,
// because the cursor is put at the end first.
void FilterControlsTest::valueEditsRefuseOtherPastes_data() {
  QTest::addColumn<QString>("clip");
  QTest::addColumn<QString>("after");  // the length edit's text after the paste onto "3"
  QTest::newRow("letters") << "abc" << "3";
  QTest::newRow("digits then a letter") << "12a" << "3";
  QTest::newRow("a sign") << "-1" << "3";
  QTest::newRow("a blank") << " 5" << "3";
  QTest::newRow("a line break") << "5\n" << "3";
  QTest::newRow("digits") << "12" << "312";
  QTest::newRow("full-width digits") << "１２" << "3１２";
}

// A paste (Ctrl+V, Shift+Insert, a drop) goes through the digits rule as
// typing does: anything but digits leaves the edit and its bound as they were.
void FilterControlsTest::valueEditsRefuseOtherPastes() {
  QFETCH(QString, clip);
  QFETCH(QString, after);
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithShortAndAlnum);
  // The list under the opening bound of 3, which a refused paste or drop must leave as it is.
  const QStringList lstBefore = Column(*dlg, COL_TERM);
  QLineEdit* pEdit = dlg->m_ctlLengthValue;
  QApplication::clipboard()->setText(clip);
  for (const QKeyCombination key : {QKeyCombination(Qt::ControlModifier, Qt::Key_V),
                                    QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert)}) {
    // Starting again from "3" keeps the two pastes apart; otherwise an accepted "12" would give
    // "31212" the second time round.
    pEdit->setText(QStringLiteral("3"));
    pEdit->setFocus();
    // The argument false moves the cursor without selecting. A selected "3" would be replaced by
    // the paste instead of extended.
    pEdit->end(false);
    QTest::keyClick(pEdit, key.key(), key.keyboardModifiers());
    QCOMPARE(pEdit->text(), after);
  }
  pEdit->setText(QStringLiteral("3"));
  pEdit->end(false);
  QMimeData mime;
  mime.setText(clip);
  const QPoint pt = pEdit->rect().center();
  QDragEnterEvent enter(pt, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pEdit, &enter);
  QDropEvent drop(QPointF(pt), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pEdit, &drop);
  // Only the length is compared, because the place of a drop depends on the pointer and the font:
  // "12" dropped beside "3" may give "312" or "123", three characters either way.
  QCOMPARE(pEdit->text().size(), after.size());
  if (after == QStringLiteral("3")) QCOMPARE(Column(*dlg, COL_TERM), lstBefore);
}

void FilterControlsTest::checkBoxesResortAndExclude() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kWithShortAndAlnum);
  // Ascending length: 3, 3, 3, 4, 4, 5, 6. Within one length the terms stand in character code
  // order, so ABCD comes before 全文検索.
  const QStringList lstByLength{"テスト", "形態素", "文字列", "ABCD", "全文検索", "プログラム", "データベース"};
  QVERIFY(!Column(*dlg, COL_TERM).contains(QStringLiteral("ABCD")));

  // The boxes start checked and are unchecked one after the other. The first pass brings in ABCD;
  // in the second that box is still unchecked, so the same seven terms are expected.
  for (QCheckBox* pBox : {dlg->m_ctlExcludeAlnum, dlg->m_ctlExcludeNonNoun}) {
    dlg->OnColumnClickResultList(COL_FREQ);  // some other order first
    QVERIFY(Column(*dlg, COL_TERM) != lstByLength);
    // The flag decides the direction of the next length sort. Starting from 0 makes that sort
    // ascending and leaves the flag at 1, which shows that the click sorted by length exactly
    // once, or at least left the flag flipped.
    dlg->m_nSortToggle[COL_LENGTH] = 0;
    QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!pBox->isChecked());
    QCOMPARE(dlg->m_nSortToggle[COL_LENGTH], 1);
    QCOMPARE(Column(*dlg, COL_TERM), lstByLength);  // re-sorted by ascending length; ABCD now shown
  }
  QTest::mouseClick(dlg->m_ctlExcludeAlnum, Qt::LeftButton, {}, QPoint(5, 5));
  QVERIFY(dlg->m_ctlExcludeAlnum->isChecked());
  QVERIFY(!Column(*dlg, COL_TERM).contains(QStringLiteral("ABCD")));
}

// Both directions are tried. The box opens at index 0, so for a change to 0 it is first moved to
// 1; choosing the current entry again would signal nothing.
void FilterControlsTest::priorityChangeDiscardsResult() {
  for (int nIndex : {1, 0}) {
    ShownDialog dlg;
    QVERIFY(dlg.ok);
    if (nIndex == 0) dlg->m_ctlPriorityMode->setCurrentIndex(1);
    Analyze(*dlg, kFixtureText);
    SelectRows(*dlg, {0});
    QVERIFY(!dlg->m_ctlText->toPlainText().isEmpty());
    dlg->m_ctlPriorityMode->setCurrentIndex(nIndex);
    QCOMPARE(dlg->m_ctlText->toPlainText(), QString());
    QCOMPARE(dlg->m_ctlResultList->model()->rowCount(), 0);
    QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/0"));
    // The engine has to be emptied as well: a cleared list and pane over terms still held would
    // pass the checks above.
    QVERIFY(dlg->m_engine.m_lstTerms.empty());
    QVERIFY(dlg->m_engine.m_strSource.empty());
  }
}

void FilterControlsTest::analyseAfterSelectionAnalysesContextText() {
  ShownDialog dlg;
  QVERIFY(dlg.ok);
  Analyze(*dlg, kFixtureText);
  // Row 3 is 全文検索 because the terms stand by ascending length after an analysis: three of 3
  // characters come first, then this one of 4.
  SelectRows(*dlg, {3});  // 全文検索: one context line
  const QString strPane = dlg->PaneText();
  QVERIFY(strPane.contains(QStringLiteral("全文検索")));
  dlg->OnAnalyze();
  // The pane is the input of an analysis, whatever put its text there. Selecting a row replaced
  // the full text with context, so the context becomes the new source.
  QCOMPARE(ToQString(dlg->m_engine.m_strSource), strPane);
  QCOMPARE(dlg->m_ctlStatus->text(), QStringLiteral("0/%1").arg(dlg->m_ctlResultList->model()->rowCount()));
  // One context line: 30 characters before the term, the rest of the text after it.
  const qsizetype nPos = kFixtureText.indexOf(QStringLiteral("全文検索"));
  // The term starts at index 36, so the line starts at index 6, the 、 after the first データベース. The
  // line break belongs to the context line.
  QCOMPARE(strPane, kFixtureText.mid(nPos - 30) + u'\n');
}

// The button is hidden and disabled in the window, so its handler is called directly, and the
// dialog need not be shown.
void FilterControlsTest::hiddenClearButtonEmptiesPane() {
  CMainDlg dlg;
  dlg.m_ctlText->setPlainText(QStringLiteral("一行目\n二行目"));
  dlg.m_ctlText->selectAll();
  dlg.OnClickedClear();
  QCOMPARE(dlg.m_ctlText->toPlainText(), QString());
  // Clearing leaves the pane's paragraph left-aligned. The mask drops the vertical flags, which
  // may be set alongside.
  QCOMPARE(dlg.m_ctlText->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Widgets, the clipboard and key events need a QApplication, which this macro creates.
QTEST_MAIN(FilterControlsTest)
#include "filter_controls_test.moc"
