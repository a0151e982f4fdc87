#include "wrap_check_box.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lexorin::ui {

QRect WrapCheckBox::IndicatorRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  // The indicator sits beside the first line of text.
  QRect rc = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  rc.moveTop(qMax(0, (fontMetrics().height() - rc.height()) / 2));
  return rc;
}

QRect WrapCheckBox::TextRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const int nLeft = IndicatorRect().right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  return QRect(nLeft, 0, width() - nLeft, height());
}

void WrapCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton indicator;
  initStyleOption(&indicator);
  indicator.text.clear();
  indicator.rect = IndicatorRect();
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

  const QRect rcText = TextRect();
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rcText, kTextFlags, text());
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = painter.boundingRect(rcText, kTextFlags, text());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool WrapCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace lexorin::ui
