// A check box whose text wraps inside its width, top-aligned, as a
// multi-line check box does; the whole box is its click area.
#pragma once

#include <QCheckBox>

namespace lexorin::ui {

class WrapCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

  static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

  // Where the text is drawn: right of the indicator, down to the bottom.
  QRect TextRect() const;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect IndicatorRect() const;
};

}  // namespace lexorin::ui
