#include "document_viewer.h"

#include <QTextCursor>

#include <algorithm>

#include "dialog_fonts.h"

namespace lexorin::ui {

DocumentViewer::DocumentViewer(QWidget* pParent) : QPlainTextEdit(pParent) {
  setReadOnly(true);
  // Read-only, but the text can still be selected and copied by keyboard too.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setFont(TextPaneFont());
  setUndoRedoEnabled(false);
  // The selection keeps its colour while the focus is elsewhere (on the
  // concordance that led here).
  QPalette pal = palette();
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(pal);
}

void DocumentViewer::ShowText(const QString& strName, const QString& text, std::size_t nPosition,
                              std::size_t nLength) {
  if (strName != m_strName || text != m_strText) {
    m_strName = strName;
    m_strText = text;
    // The document takes CR LF as one line break: the positions of the CRs
    // it drops map the text's positions onto its own.
    m_lstDroppedCr.clear();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
      if (text[i] == u'\r' && text[i + 1] == u'\n') m_lstDroppedCr.push_back(static_cast<std::size_t>(i));
    setPlainText(text);
  }
  ShowOccurrence(nPosition, nLength);
}

int DocumentViewer::DocumentPosition(std::size_t nPosition) const {
  const auto nDropped = std::lower_bound(m_lstDroppedCr.begin(), m_lstDroppedCr.end(), nPosition) - m_lstDroppedCr.begin();
  const std::size_t nEnd = static_cast<std::size_t>(std::max(document()->characterCount() - 1, 0));
  return static_cast<int>(std::min(nPosition - static_cast<std::size_t>(nDropped), nEnd));
}

void DocumentViewer::ShowOccurrence(std::size_t nPosition, std::size_t nLength) {
  QTextCursor cursor(document());
  cursor.setPosition(DocumentPosition(nPosition));
  cursor.setPosition(DocumentPosition(nPosition + nLength), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  // The occurrence in the middle of the view, not at its edge.
  centerCursor();
}

}  // namespace lexorin::ui
