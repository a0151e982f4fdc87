#include "wrap_check_box.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace lexorin::ui {

void WrapCheckBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton opt;
  initStyleOption(&opt);
  const QString strText = opt.text;
  opt.text.clear();
  // The indicator sits beside the first line of text.
  const int nLine = fontMetrics().height();
  QStyleOptionButton indicator = opt;
  indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  indicator.rect.moveTop(qMax(0, (nLine - indicator.rect.height()) / 2));
  painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

  const int nTextLeft = indicator.rect.right() + 1 + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, this);
  const QRect rcText(nTextLeft, 0, width() - nTextLeft, height());
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rcText, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, strText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = painter.boundingRect(rcText, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, strText);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

bool WrapCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace lexorin::ui
