#include "control_text.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "wrap_check_box.h"

namespace lexorin::ui {

namespace {

// QLineEdit keeps this much room between its contents rectangle and its
// text, across and down (its private horizontalMargin and verticalMargin).
constexpr int kEditMarginX = 2;

// The height of one line of text as the control lays it out: its line's
// ascent and descent, rounded up.
int LineHeight(const QWidget* p) { return static_cast<int>(std::ceil(QFontMetricsF(p->font()).height())); }

QRect PushButtonArea(const QPushButton* p) {
  QStyleOptionButton opt;
  opt.initFrom(p);
  opt.text = p->text();
  if (p->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
  if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
  return p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
}

QRect ComboArea(const QComboBox* p) {
  QStyleOptionComboBox opt;
  opt.initFrom(p);
  opt.editable = p->isEditable();
  opt.frame = p->hasFrame();
  opt.currentText = p->currentText();
  // The label is drawn one pixel inside the edit field on either side.
  return p->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p).adjusted(1, 0, -1, 0);
}

QRect EditContents(const QLineEdit* p) {
  QStyleOptionFrame opt;
  opt.initFrom(p);
  opt.lineWidth = p->hasFrame() ? p->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, p) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (p->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  return p->style()->subElementRect(QStyle::SE_LineEditContents, &opt, p).marginsRemoved(p->textMargins());
}

// The pixel row a baseline at y lands on.
int PixelRow(qreal y) { return static_cast<int>(std::lround(y)); }

}  // namespace

QStringList ShownTexts(const QWidget* pControl) {
  if (const auto* p = qobject_cast<const QComboBox*>(pControl)) {
    QStringList lst;
    for (int i = 0; i < p->count(); ++i) lst << p->itemText(i);
    return lst;
  }
  if (const auto* p = qobject_cast<const QAbstractButton*>(pControl)) return {p->text()};
  if (const auto* p = qobject_cast<const QLabel*>(pControl)) return {p->text()};
  if (const auto* p = qobject_cast<const QLineEdit*>(pControl)) return {p->text()};
  return {};
}

QRect TextArea(const QWidget* pControl) {
  if (const auto* p = qobject_cast<const WrapCheckBox*>(pControl)) return p->TextRect();
  if (const auto* p = qobject_cast<const QPushButton*>(pControl)) return PushButtonArea(p);
  if (const auto* p = qobject_cast<const QComboBox*>(pControl)) return ComboArea(p);
  if (const auto* p = qobject_cast<const QLineEdit*>(pControl))
    return EditContents(p).adjusted(kEditMarginX, 0, -kEditMarginX, 0);
  if (const auto* p = qobject_cast<const QLabel*>(pControl)) return p->contentsRect();
  return {};
}

QSize TextExtent(const QWidget* pControl) {
  const QFontMetrics fm(pControl->font());
  if (const auto* p = qobject_cast<const WrapCheckBox*>(pControl)) return p->LinesSize(std::max(1, TextArea(p).width()));
  // Buttons show their mnemonic as an underline; labels and items show
  // their text as it is.
  const int nFlags = qobject_cast<const QAbstractButton*>(pControl) ? Qt::TextShowMnemonic : 0;
  QSize size;
  for (const QString& strText : ShownTexts(pControl))
    size = size.expandedTo(fm.size(nFlags, strText));
  return QSize(size.width(), std::max(size.height(), LineHeight(pControl)));
}

int TextBaseline(const QWidget* pControl) {
  const QRect rcArea = TextArea(pControl);
  const QFontMetricsF fm(pControl->font());
  // Buttons and combo boxes centre their line in their area.
  if (qobject_cast<const QPushButton*>(pControl) || qobject_cast<const QComboBox*>(pControl))
    return PixelRow(rcArea.top() + (rcArea.height() - fm.height()) / 2 + fm.ascent());
  // An edit centres it in whole pixels by its rounded height.
  if (qobject_cast<const QLineEdit*>(pControl))
    return PixelRow(rcArea.top() + (rcArea.height() - QFontMetrics(pControl->font()).height() + 1) / 2 + fm.ascent());
  return PixelRow(rcArea.top() + fm.ascent());  // labels and check boxes: from the top
}

QSize NeededSize(const QWidget* pControl) {
  const QRect rcArea = TextArea(pControl);
  if (!rcArea.isValid()) return {};
  const QSize extent = TextExtent(pControl);
  // What the control keeps around its text area, at its current size.
  const int nMarginX = pControl->width() - rcArea.width();
  const int nMarginY = pControl->height() - rcArea.height();
  if (qobject_cast<const WrapCheckBox*>(pControl)) return QSize(0, extent.height() + nMarginY);
  if (const auto* p = qobject_cast<const QPushButton*>(pControl)) {
    // The style's own margins around a button's text (without the least
    // width some styles give every button), and an average character's room
    // on either side, so that the text does not touch the frame.
    QStyleOptionButton opt;
    opt.initFrom(p);
    const QSize margins = p->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(0, 0), p);
    const int nPadding = 2 * p->fontMetrics().averageCharWidth();
    return QSize(extent.width() + std::max(nMarginX, margins.width()) + nPadding,
                 extent.height() + std::max(nMarginY, margins.height()));
  }
  // Single-line controls are as tall as their style makes them.
  const int nHeight = std::max(extent.height() + nMarginY, pControl->sizeHint().height());
  if (qobject_cast<const QLineEdit*>(pControl)) return QSize(0, nHeight);
  if (qobject_cast<const QComboBox*>(pControl)) return QSize(extent.width() + nMarginX, nHeight);
  return QSize(extent.width() + nMarginX, extent.height() + nMarginY);  // labels
}

}  // namespace lexorin::ui
