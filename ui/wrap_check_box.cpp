/*
 * Breaks a check box's label into lines that fit a width, and paints the indicator and those lines
 * itself. Lines() does the breaking for both the painting and LinesSize(), so the focus frame
 * encloses the lines as drawn. Nothing is kept between calls: each one works from the current text
 * and font.
 */
#include "wrap_check_box.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include "label_phrases.h"

namespace lexorin::ui {

namespace {

// The pieces a line may break between: the label's phrases, or each
// character (a surrogate pair kept whole) of another text. A piece that ends
// in LF ends its line.
QStringList Pieces(const QString& strText) {
  for (const std::u16string_view phrases : kLabelPhrases) {
    const QStringList lst =
        QString::fromUtf16(phrases.data(), static_cast<qsizetype>(phrases.size())).split(u'|');
    // A phrase list counts only if its pieces joined give exactly this text; a label that differs
    // by one character is split by character instead.
    if (lst.join(QString()) == strText) return lst;
  }
  QStringList lst;
  for (qsizetype i = 0; i < strText.size(); ++i) {
    // The LF joins the piece before it: "ab", LF, "c" gives "a", "b" with the LF, and "c". A
    // leading LF has no such piece and stands alone, which Lines() turns into an empty first line.
    if (strText[i] == u'\n' && !lst.isEmpty()) {
      lst.back() += u'\n';
      continue;
    }
    const bool bPair = strText[i].isHighSurrogate() && i + 1 < strText.size();
    lst << strText.mid(i, bPair ? 2 : 1);
    if (bPair) ++i;
  }
  return lst;
}

}  // namespace

QStringList WrapCheckBox::Lines(int nWidth) const {
  const QFontMetrics fm(font());
  const auto fits = [&fm, nWidth](const QString& strLine) { return fm.horizontalAdvance(strLine) <= nWidth; };
  QStringList lstLines;
  QString strLine;
  for (QString strPiece : Pieces(text())) {
    const bool bEndsLine = strPiece.endsWith(u'\n');
    if (bEndsLine) strPiece.chop(1);
    // The joined text is measured, not a sum of widths. If pieces of 60, 30 and 50 pixels simply
    // add up, a width of 100 gives lines of 90 and 50.
    if (!strLine.isEmpty() && !fits(strLine + strPiece)) {
      lstLines << strLine;
      strLine.clear();
    }
    if (fits(strPiece)) {
      strLine += strPiece;
    } else {
      // Wider than a whole line: only then between its characters.
      for (const QString& strChar : Pieces(strPiece)) {
        // An empty line takes its character unmeasured, so one wider than nWidth still gets a line
        // and the loop moves on even at width 0. The last line stays open for the next piece.
        if (!strLine.isEmpty() && !fits(strLine + strChar)) {
          lstLines << strLine;
          strLine.clear();
        }
        strLine += strChar;
      }
    }
    if (bEndsLine) {
      lstLines << strLine;
      strLine.clear();
    }
  }
  // An empty text still yields one empty line, so LinesSize() is at least one line high; a final
  // LF adds no further line.
  if (!strLine.isEmpty() || lstLines.isEmpty()) lstLines << strLine;
  return lstLines;
}

QSize WrapCheckBox::LinesSize(int nWidth) const {
  const QFontMetrics fm(font());
  const QStringList lstLines = Lines(nWidth);
  int nWidest = 0;
  for (const QString& strLine : lstLines) nWidest = std::max(nWidest, fm.horizontalAdvance(strLine));
  return QSize(nWidest, static_cast<int>(lstLines.size()) * fm.height());
}

QRect WrapCheckBox::IndicatorRect() const {
  QStyleOptionButton opt;
  initStyleOption(&opt);
  // The indicator sits beside the first line of text.
  QRect rc = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, this);
  // A 14-pixel indicator beside a 20-pixel line starts at 3; one taller than the line starts at 0.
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
  const int nLine = fontMetrics().height();
  QRect rcLine(rcText.left(), rcText.top(), rcText.width(), nLine);
  for (const QString& strLine : Lines(rcText.width())) {
    painter.drawText(rcLine, kLineFlags, strLine);
    rcLine.translate(0, nLine);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = QRect(rcText.topLeft(), LinesSize(rcText.width()));
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

// The whole widget takes the click, including the blank space beside short lines.
bool WrapCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

}  // namespace lexorin::ui
