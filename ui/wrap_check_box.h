// A check box whose text wraps inside its width, top-aligned, as a
// multi-line check box does; the whole box is its click area. A label of
// label_phrases.h breaks only between its phrases; any other text between
// any two characters.
#pragma once

#include <QCheckBox>
#include <QStringList>

namespace lexorin::ui {

class WrapCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  using QCheckBox::QCheckBox;

  static constexpr int kLineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;

  // Where the text is drawn: right of the indicator, down to the bottom.
  QRect TextRect() const;
  // The text's lines at a text width of nWidth pixels.
  QStringList Lines(int nWidth) const;
  // The room the lines take at that width.
  QSize LinesSize(int nWidth) const;

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  QRect IndicatorRect() const;
};

}  // namespace lexorin::ui
