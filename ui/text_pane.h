// The text pane: a plain-text edit that still shows character formats (the
// red of context lines), centres its lines without wrapping them, leaves Tab
// to moving the focus, pastes a book without holding the window and offers
// the context menu of text_pane_menu.h.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTimer>

class QAction;

namespace lexorin::ui {

class TextPane : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextPane(QWidget* pParent = nullptr);
  ~TextPane() override;

  // The Open command that heads the context menu (none until set).
  void SetOpenAction(QAction* pOpen) { m_pOpenAction = pOpen; }
  void SetCorpusAction(QAction* pCorpus) { m_pCorpusAction = pCorpus; }

  // A long paste goes into the text a slice per event; this inserts what is
  // left of it at once, so that whoever reads the text next reads all of it.
  void FinishPaste();
  bool IsPasting() const { return m_nPasted < m_strPasting.size(); }

 protected:
  bool event(QEvent* pEvent) override;
  bool viewportEvent(QEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void insertFromMimeData(const QMimeData* pSource) override;
  void resizeEvent(QResizeEvent* pEvent) override;
  void changeEvent(QEvent* pEvent) override;

 private:
  // Inserts slices of the paste until nBudgetMs have passed (at least one).
  void PasteSlices(int nBudgetMs);
  void EndPaste();
  void UpdateWidestLine(int nFrom, int nRemoved, int nAdded);
  // Lines are centred in the width of the widest line (or the pane's, when
  // wider), as the rich-text layout does, so that no line starts left of
  // the pane and the horizontal scroll bar reaches every line's both ends.
  void ApplyTextWidth();

  QAction* m_pOpenAction = nullptr;
  QAction* m_pCorpusAction = nullptr;
  QString m_strPasting;  // the paste in progress, as the clipboard has it
  qsizetype m_nPasted = 0;
  QTextCursor m_cursorPaste;
  QTimer m_pasteTimer;
  bool m_bInsertingSlice = false;
  qreal m_fWidest = 0;  // the widest line measured so far, in pixels
  // The plain-text layout centres lines in the width of the widest view of
  // its document: this hidden view of the same document is that wide.
  QPlainTextEdit* m_pWidthView = nullptr;
};

}  // namespace lexorin::ui
