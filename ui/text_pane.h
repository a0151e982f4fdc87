// The text pane: a rich-text edit that takes plain text only, leaves Tab to
// moving the focus, shows a pasted book at once and offers the context menu
// of text_pane_menu.h.
#pragma once

#include <QTextEdit>

class QAction;

namespace lexorin::ui {

class TextPane : public QTextEdit {
  Q_OBJECT

 public:
  explicit TextPane(QWidget* pParent = nullptr);

  // The Open command that heads the context menu (none until set).
  void SetOpenAction(QAction* pOpen) { m_pOpenAction = pOpen; }
  void SetCorpusAction(QAction* pCorpus) { m_pCorpusAction = pCorpus; }

 protected:
  bool event(QEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void insertFromMimeData(const QMimeData* pSource) override;

 private:
  QAction* m_pOpenAction = nullptr;
  QAction* m_pCorpusAction = nullptr;
};

}  // namespace lexorin::ui
