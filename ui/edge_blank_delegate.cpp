/*
 * Paints table cells whose text starts or ends in blanks with a visible mark in place of each one.
 * EdgeBlanks finds the positions, ShownText swaps in the marks one for one, and paint draws the
 * result in a fainter colour over a cell the style has drawn without text. Because the swap keeps
 * the length, positions found in the real text also hold in the shown text.
 */
#include "edge_blank_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace lexorin::ui {

namespace {

struct BlankMark {
  char16_t chBlank;
  char16_t chMark;
};
constexpr BlankMark kMarks[] = {
    {u' ', u'␣'},
    {u'\u3000', u'□'},
    {u'\t', u'→'},
};
// Any other blank at an edge.
constexpr char16_t kOtherMark = u'␣';

char16_t MarkOf(QChar ch) {
  for (const BlankMark& m : kMarks)
    if (ch == m.chBlank) return m.chMark;
  return kOtherMark;
}

// How much of the text colour the marks take.
constexpr int kMarkAlpha = 110;

}  // namespace

QList<qsizetype> EdgeBlankDelegate::EdgeBlanks(const QString& strText) {
  QList<qsizetype> lst;
  const qsizetype n = strText.size();
  qsizetype nLead = 0;
  while (nLead < n && strText[nLead].isSpace()) lst << nLead++;
  // The scan back stops at nLead, so a text of blanks only is not listed twice: three spaces give
  // 0, 1, 2.
  qsizetype nTrail = n;
  while (nTrail > nLead && strText[nTrail - 1].isSpace()) --nTrail;
  for (qsizetype i = nTrail; i < n; ++i) lst << i;
  return lst;
}

QString EdgeBlankDelegate::ShownText(const QString& strText) {
  QString strShown = strText;
  for (const qsizetype i : EdgeBlanks(strText)) strShown[i] = QChar(MarkOf(strText[i]));
  return strShown;
}

void EdgeBlankDelegate::paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  const QList<qsizetype> lstBlanks = EdgeBlanks(opt.text);
  if (lstBlanks.isEmpty()) {
    // The base class gets the untouched option, as it fills in its own copy from the index.
    QStyledItemDelegate::paint(pPainter, option, index);
    return;
  }
  // The style paints the cell without its text; the text follows where the
  // style would put it: its text rectangle less the margin it keeps on either
  // side, one line centred down it, cut short with an ellipsis if too long.
  const QWidget* pWidget = opt.widget;
  const QStyle* pStyle = pWidget ? pWidget->style() : QApplication::style();
  // Must be taken before the text is cleared for the style's pass.
  const QString strShown = ShownText(opt.text);
  opt.text.clear();
  pStyle->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, pWidget);

  const int nMargin = pStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pWidget) + 1;
  const QRect rcText =
      pStyle->subElementRect(QStyle::SE_ItemViewItemText, &opt, pWidget).adjusted(nMargin, 0, -nMargin, 0);
  const QString strFitted = QFontMetrics(opt.font).elidedText(strShown, Qt::ElideRight, rcText.width());

  const bool bSelected = opt.state & QStyle::State_Selected;
  const QColor colour = opt.palette.color(opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                          bSelected ? QPalette::HighlightedText : QPalette::Text);
  QColor colourMark = colour;
  colourMark.setAlpha(kMarkAlpha);
  QTextCharFormat formatMark;
  formatMark.setForeground(colourMark);
  QList<QTextLayout::FormatRange> lstFormats;
  // Eliding can cut marks off or put the ellipsis in their place: "ab␣" shortened to "a…" has no
  // index 2, so nothing is tinted there.
  for (const qsizetype i : lstBlanks)
    if (i < strFitted.size() && strFitted[i] == strShown[i]) lstFormats.append({static_cast<int>(i), 1, formatMark});

  QTextLayout layout(strFitted, opt.font);
  layout.setFormats(lstFormats);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(rcText.width());
  layout.endLayout();
  // Without the save and restore, this pen and clip would carry over to whatever the painter draws
  // next.
  pPainter->save();
  pPainter->setPen(colour);
  pPainter->setClipRect(rcText);
  layout.draw(pPainter, QPointF(rcText.left(), rcText.top() + (rcText.height() - line.height()) / 2));
  pPainter->restore();
}

}  // namespace lexorin::ui
