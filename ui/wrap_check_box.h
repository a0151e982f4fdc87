// A check box whose text wraps inside its width, top-aligned, as a
// multi-line check box does; the whole box is its click area.
#pragma once

#include <QCheckBox>

namespace lexorin::ui {

class WrapCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  bool hitButton(const QPoint& pos) const override;
};

}  // namespace lexorin::ui
