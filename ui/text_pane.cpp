#include "text_pane.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "text_pane_menu.h"

namespace lexorin::ui {

namespace {

// A paste is inserted in slices of this many code units, as many per event
// as fit in kSliceBudgetMs: a slice takes about a millisecond however long
// the text already there (the plain-text layout lays out only the lines it
// shows), and the window answers between the events. The budget is small
// because one slice now and then takes far longer: the one in which the
// document's text buffer outgrows its capacity and is copied whole into
// new memory (tens of milliseconds for a 10 MB text), and that slice adds
// to whatever the event has already spent.
constexpr qsizetype kSliceUnits = 64 * 1024;
constexpr int kSliceBudgetMs = 10;

// Lines up to this long are measured for the width the text is centred in.
constexpr int kMeasuredLineUnits = 4096;

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

TextPane::TextPane(QWidget* pParent) : QPlainTextEdit(pParent) {
  // It scrolls sideways instead of wrapping.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab and Shift+Tab walk the dialog's controls, as in any dialog; no TAB
  // is typed into the text to analyse.
  setTabChangesFocus(true);
  m_pasteTimer.setInterval(0);
  connect(&m_pasteTimer, &QTimer::timeout, this, [this] { PasteSlices(kSliceBudgetMs); });
  connect(document(), &QTextDocument::contentsChange, this, &TextPane::UpdateWidestLine);
  m_pWidthView = new QPlainTextEdit(this);
  m_pWidthView->hide();
  m_pWidthView->setFrameShape(QFrame::NoFrame);
  m_pWidthView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pWidthView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_pWidthView->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_pWidthView->setDocument(document());
  m_pWidthView->setAttribute(Qt::WA_DontShowOnScreen);
}

// The document belongs to this view's own inner control, which Qt deletes
// before the other children: the view sharing it goes first.
TextPane::~TextPane() { delete m_pWidthView; }

bool TextPane::event(QEvent* pEvent) {
  // What the user does while a paste is still going on follows the whole
  // paste: a key, a click or an undo acts on the text with all of it in.
  if (IsPasting() && IsUserInput(pEvent->type())) FinishPaste();
  // Ctrl+Tab and Ctrl+Shift+Tab, which would type a TAB, move the focus too.
  if (pEvent->type() == QEvent::KeyPress) {
    const auto* pKey = static_cast<QKeyEvent*>(pEvent);
    const bool bTab = pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab;
    if (bTab && (pKey->modifiers() & Qt::ControlModifier)) {
      const bool bBack = pKey->key() == Qt::Key_Backtab || (pKey->modifiers() & Qt::ShiftModifier);
      focusNextPrevChild(!bBack);
      return true;
    }
  }
  return QPlainTextEdit::event(pEvent);
}

bool TextPane::viewportEvent(QEvent* pEvent) {
  // Clicks, drops and the context menu arrive through the viewport.
  if (IsPasting() && IsUserInput(pEvent->type())) FinishPaste();
  return QPlainTextEdit::viewportEvent(pEvent);
}

void TextPane::contextMenuEvent(QContextMenuEvent* pEvent) {
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(this, m_pOpenAction, pEvent->pos(), m_pCorpusAction));
  pMenu->exec(pEvent->globalPos());
}

void TextPane::insertFromMimeData(const QMimeData* pSource) {
  FinishPaste();
  if (!pSource || !pSource->hasText()) {
    QPlainTextEdit::insertFromMimeData(pSource);
    return;
  }
  // The pasted text goes in where the caret or the selection is, as plain
  // text (not in the red of a context line beside it), one undo step in
  // all. A book goes in a slice at a time: the first now, the rest on the
  // following turns of the event loop, its line breaks made LF slice by
  // slice (converting a book at once holds this event for copies of it).
  m_strPasting = pSource->text();
  m_nPasted = 0;
  m_cursorPaste = textCursor();
  m_bInsertingSlice = true;
  m_cursorPaste.beginEditBlock();
  m_cursorPaste.removeSelectedText();
  m_cursorPaste.endEditBlock();
  m_bInsertingSlice = false;
  PasteSlices(kSliceBudgetMs);
  if (IsPasting()) m_pasteTimer.start();
}

void TextPane::PasteSlices(int nBudgetMs) {
  QElapsedTimer elapsed;
  elapsed.start();
  m_bInsertingSlice = true;
  do {
    qsizetype nEnd = std::min(m_strPasting.size(), m_nPasted + kSliceUnits);
    // A character whole, and CR LF in one slice (one line break, not two).
    if (nEnd < m_strPasting.size() &&
        (m_strPasting.at(nEnd - 1).isHighSurrogate() ||
         (m_strPasting.at(nEnd - 1) == u'\r' && m_strPasting.at(nEnd) == u'\n')))
      ++nEnd;
    QString strSlice = m_strPasting.mid(m_nPasted, nEnd - m_nPasted);
    strSlice.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // one line break, as the document keeps it
    strSlice.replace(u'\r', u'\n');
    m_cursorPaste.joinPreviousEditBlock();
    m_cursorPaste.insertText(strSlice, QTextCharFormat());
    m_cursorPaste.endEditBlock();
    m_nPasted = nEnd;
  } while (IsPasting() && (nBudgetMs < 0 || elapsed.elapsed() < nBudgetMs));
  m_bInsertingSlice = false;
  if (!IsPasting()) setTextCursor(m_cursorPaste);  // the caret after the pasted text, in view
  if (!IsPasting()) EndPaste();
}

void TextPane::FinishPaste() {
  if (IsPasting()) PasteSlices(-1);
}

void TextPane::EndPaste() {
  m_pasteTimer.stop();
  m_strPasting.clear();
  m_nPasted = 0;
  m_cursorPaste = QTextCursor();
}

void TextPane::UpdateWidestLine(int nFrom, int nRemoved, int nAdded) {
  // Text set anew (context lines, an emptied pane) ends a paste going on;
  // its rest has no place in the new text.
  if (IsPasting() && !m_bInsertingSlice) EndPaste();
  const QTextDocument* pDoc = document();
  if (nFrom == 0 && nAdded >= pDoc->characterCount() - 1) m_fWidest = 0;  // all of the text is new
  // Only a line that might be wider than the widest so far is measured (a
  // character is about a full-width one wide at most); a very long one is
  // taken at that bound, as measuring it again as a paste grows it would
  // take longer each time.
  const QFontMetricsF metrics(pDoc->defaultFont());
  const qreal fMaxChar = metrics.horizontalAdvance(QChar(0x3000));
  const qreal fWidestBefore = m_fWidest;
  const QTextBlock last = pDoc->findBlock(std::min(nFrom + nAdded, pDoc->characterCount() - 1));
  for (QTextBlock b = pDoc->findBlock(nFrom); b.isValid(); b = b.next()) {
    const qreal fBound = b.length() * fMaxChar;
    if (fBound > m_fWidest)
      m_fWidest = b.length() > kMeasuredLineUnits ? fBound : std::max(m_fWidest, metrics.horizontalAdvance(b.text()));
    if (b == last) break;
  }
  Q_UNUSED(nRemoved);
  if (m_fWidest != fWidestBefore) ApplyTextWidth();
}

void TextPane::ApplyTextWidth() {
  if (!m_pWidthView) return;
  const int nMargins = static_cast<int>(2 * document()->documentMargin()) + cursorWidth();
  const int nWidth = std::max(viewport()->width(), static_cast<int>(std::ceil(m_fWidest)) + nMargins);
  // A hidden widget hears of its new size only when shown: told here, it
  // lays the text out at that width (again, after this pane laid it out at
  // its own), and this pane's scroll bars follow.
  m_pWidthView->resize(nWidth, std::max(1, height()));
  QResizeEvent resized(m_pWidthView->size(), QSize(-1, -1));
  QCoreApplication::sendEvent(m_pWidthView, &resized);  // places its viewport
  QResizeEvent viewportResized(m_pWidthView->viewport()->size(), QSize(-1, -1));
  QCoreApplication::sendEvent(m_pWidthView->viewport(), &viewportResized);  // lays the text out
  auto* pLayout = document()->documentLayout();
  emit pLayout->documentSizeChanged(pLayout->documentSize());
}

void TextPane::resizeEvent(QResizeEvent* pEvent) {
  QPlainTextEdit::resizeEvent(pEvent);  // lays the text out at the pane's width
  ApplyTextWidth();
}

void TextPane::changeEvent(QEvent* pEvent) {
  QPlainTextEdit::changeEvent(pEvent);
  if (pEvent->type() == QEvent::FontChange) {
    m_fWidest = 0;
    UpdateWidestLine(0, 0, document()->characterCount());
  }
}

}  // namespace lexorin::ui
