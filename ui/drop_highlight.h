// A visible answer while files are dragged over the window: a tinted veil
// with a border in the highlight colour over the whole dialog. It lets every
// mouse event through to the controls below.
#pragma once

#include <QWidget>

namespace lexorin::ui {

class DropHighlight : public QWidget {
  Q_OBJECT

 public:
  // Covers pWindow and follows its size; hidden until Show(true).
  explicit DropHighlight(QWidget* pWindow);

  void Show(bool bShow);

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  void paintEvent(QPaintEvent* pEvent) override;
};

}  // namespace lexorin::ui
