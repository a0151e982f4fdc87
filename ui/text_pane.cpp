#include "text_pane.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>

#include "text_pane_menu.h"

namespace lexorin::ui {

namespace {

// How far into the text a paste may end for the caret to follow it: the
// text before the caret is laid out at once to show it, a few milliseconds
// for this much.
constexpr int kCaretReach = 32 * 1024;

}  // namespace

TextPane::TextPane(QWidget* pParent) : QTextEdit(pParent) {
  setAcceptRichText(false);
  // It scrolls sideways instead of wrapping, whatever the alignment: a
  // centred text is laid out at the pane's width, where the document's own
  // wrap mode would decide.
  setLineWrapMode(QTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab and Shift+Tab walk the dialog's controls, as in any dialog; no TAB
  // is typed into the text to analyse.
  setTabChangesFocus(true);
}

bool TextPane::event(QEvent* pEvent) {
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
  return QTextEdit::event(pEvent);
}

void TextPane::contextMenuEvent(QContextMenuEvent* pEvent) {
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(this, m_pOpenAction, pEvent->pos(), m_pCorpusAction));
  pMenu->exec(pEvent->globalPos());
}

void TextPane::insertFromMimeData(const QMimeData* pSource) {
  if (!pSource || !pSource->hasText()) {
    QTextEdit::insertFromMimeData(pSource);
    return;
  }
  // Text inserted into a document is laid out whole before it shows,
  // seconds for a book, and worse the more text stands after it; a text set
  // anew is laid out a screenful at a time. So every paste sets the whole
  // text anew, the pasted text in place of the selection, at the price of
  // the undo history (and of the red of context lines). The caret follows
  // the pasted text, as after any paste.
  const QTextCursor cursor = textCursor();
  const int nStart = cursor.selectionStart();
  const int nEnd = cursor.selectionEnd();
  QString strText = document()->toRawText();  // positions count a line break as one, as a cursor's do
  strText.replace(QChar::ParagraphSeparator, u'\n');
  QString strPasted = pSource->text();
  strPasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));  // one line break, as the document keeps it
  const bool bFromStart = nStart == 0 && nEnd >= strText.size();
  strText.replace(nStart, nEnd - nStart, strPasted);
  setPlainText(strText);
  // The whole text replaced: the caret stays at the start, where the text
  // shows first. So it does after a paste that ends far into the text:
  // showing the caret there would lay out all the text before it at once.
  const int nCaret = nStart + static_cast<int>(strPasted.size());
  if (bFromStart || nCaret > kCaretReach) return;
  QTextCursor after(document());
  after.setPosition(std::min(nCaret, document()->characterCount() - 1));
  setTextCursor(after);
}

}  // namespace lexorin::ui
