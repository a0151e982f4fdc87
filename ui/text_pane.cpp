#include "text_pane.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

#include "text_pane_menu.h"

namespace lexorin::ui {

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
  const std::unique_ptr<QMenu> pMenu(CreateTextPaneMenu(this, m_pOpenAction, pEvent->pos()));
  pMenu->exec(pEvent->globalPos());
}

bool TextPane::ReplacesWholeText() const {
  const QTextCursor cursor = textCursor();
  return document()->isEmpty() ||
         (cursor.selectionStart() == 0 && cursor.selectionEnd() >= document()->characterCount() - 1);
}

void TextPane::insertFromMimeData(const QMimeData* pSource) {
  // Inserted text is laid out whole before it shows, seconds for a book;
  // a text set anew is laid out a screenful at a time. So a paste that
  // replaces the whole text (into the empty pane, or over all of it
  // selected) sets the text, at the price of the undo history; the caret
  // stays at the start, where the text shows first.
  if (pSource && pSource->hasText() && ReplacesWholeText()) {
    setPlainText(pSource->text());
    return;
  }
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();
  QTextEdit::insertFromMimeData(pSource);
  cursor.endEditBlock();
}

}  // namespace lexorin::ui
