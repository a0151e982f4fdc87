#include "dispersion_plot.h"

#include <QBuffer>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

#include "dialog_fonts.h"
#include "failure_messages.h"
#include "io/export_file.h"
#include "qt_text.h"

namespace lexorin::ui {

namespace {

constexpr double kMargin = 8;       // around the plot
constexpr double kGap = 10;         // between name, count and strip
constexpr double kMaxNameWidth = 220;
constexpr double kHitDistance = 4;  // how far from a tick a click still hits it
constexpr double kTickOverhang = 2;
const QColor kStripFill(238, 238, 238);
const QColor kStripEdge(160, 160, 160);
const QColor kTick(0, 0, 160);
const QColor kSelectedTick(255, 0, 0);  // the red the term is shown in

}  // namespace

struct DispersionPlot::Layout {
  double dRowHeight = 0;   // one file's row
  double dNameWidth = 0;   // the names' column
  double dCountWidth = 0;  // the counts' column, right-aligned
  double dStripLeft = 0;   // where every strip starts
  double dFullWidth = 0;   // the longest file's strip
};

DispersionPlot::DispersionPlot(QWidget* pParent) : QWidget(pParent) {
  setFont(DialogFont());  // Japanese glyph forms for the names
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void DispersionPlot::ShowTerm(QStringList fileNames, std::vector<std::int64_t> fileLengths,
                              std::vector<std::vector<std::int32_t>> positions) {
  m_lstNames = std::move(fileNames);
  m_lstLengths = std::move(fileLengths);
  m_lstPositions = std::move(positions);
  // Every list as long as the longest: a file without a length or positions
  // shows an empty strip rather than being dropped.
  const std::size_t nFiles =
      std::max({static_cast<std::size_t>(m_lstNames.size()), m_lstLengths.size(), m_lstPositions.size()});
  while (static_cast<std::size_t>(m_lstNames.size()) < nFiles) m_lstNames.append(QString());
  m_lstLengths.resize(nFiles, 0);
  m_lstPositions.resize(nFiles);
  m_nLongest = 0;
  for (const std::int64_t n : m_lstLengths) m_nLongest = std::max(m_nLongest, n);
  m_selected.reset();
  updateGeometry();
  update();
}

DispersionPlot::Layout DispersionPlot::LayoutFor(double dWidth) const {
  const QFontMetricsF fm(font());
  Layout layout;
  layout.dRowHeight = std::ceil(fm.height() * 1.6);
  for (const QString& name : m_lstNames) layout.dNameWidth = std::max(layout.dNameWidth, fm.horizontalAdvance(name));
  layout.dNameWidth = std::min(layout.dNameWidth, kMaxNameWidth);
  for (const auto& list : m_lstPositions)
    layout.dCountWidth = std::max(layout.dCountWidth, fm.horizontalAdvance(QString::number(list.size())));
  layout.dStripLeft = kMargin + layout.dNameWidth + kGap + layout.dCountWidth + kGap;
  layout.dFullWidth = std::max(dWidth - kMargin - layout.dStripLeft, 1.0);
  return layout;
}

QRectF DispersionPlot::StripRect(const Layout& layout, std::size_t nDocument) const {
  const double dTop = kMargin + layout.dRowHeight * static_cast<double>(nDocument);
  const double dShare = m_nLongest > 0 ? static_cast<double>(m_lstLengths[nDocument]) / static_cast<double>(m_nLongest) : 0;
  const double dInset = std::round(layout.dRowHeight * 0.2);
  return QRectF(layout.dStripLeft, dTop + dInset, std::max(layout.dFullWidth * dShare, 1.0),
                layout.dRowHeight - 2 * dInset);
}

std::vector<QLineF> DispersionPlot::TickLines(const Layout& layout, std::size_t nDocument) const {
  std::vector<QLineF> lines;
  if (nDocument >= m_lstPositions.size()) return lines;
  const QRectF strip = StripRect(layout, nDocument);
  // One scale for every strip, so a position means the same place on each.
  const double dScale = m_nLongest > 0 ? layout.dFullWidth / static_cast<double>(m_nLongest) : 0;
  lines.reserve(m_lstPositions[nDocument].size());
  for (const std::int32_t nPos : m_lstPositions[nDocument]) {
    const double x = std::clamp(strip.left() + dScale * nPos, strip.left(), strip.right());
    // Past the strip's edges, so a tick at either end stands out from them.
    lines.emplace_back(x, strip.top() - kTickOverhang, x, strip.bottom() + kTickOverhang);
  }
  return lines;
}

QRectF DispersionPlot::StripRect(std::size_t nDocument) const {
  return nDocument < m_lstPositions.size() ? StripRect(LayoutFor(width()), nDocument) : QRectF();
}

std::vector<QLineF> DispersionPlot::TickLines(std::size_t nDocument) const {
  return TickLines(LayoutFor(width()), nDocument);
}

std::optional<DispersionPlot::Occurrence> DispersionPlot::HitTest(QPointF pt) const {
  const Layout layout = LayoutFor(width());
  const double dRow = std::floor((pt.y() - kMargin) / layout.dRowHeight);
  if (dRow < 0 || dRow >= static_cast<double>(m_lstPositions.size())) return std::nullopt;
  const std::size_t nDocument = static_cast<std::size_t>(dRow);
  const std::vector<QLineF> ticks = TickLines(layout, nDocument);
  std::optional<Occurrence> hit;
  double dBest = kHitDistance;
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const double d = std::abs(ticks[i].x1() - pt.x());
    if (d <= dBest && (!hit || d < dBest)) {
      dBest = d;
      hit = Occurrence{nDocument, static_cast<std::size_t>(m_lstPositions[nDocument][i])};
    }
  }
  return hit;
}

void DispersionPlot::Paint(QPainter& painter, const QSizeF& size, const QRectF& exposed) const {
  const Layout layout = LayoutFor(size.width());
  const QFontMetricsF fm(font());
  painter.setFont(font());
  // Cosmetic pens as wide as one unit of the layout in device pixels: a
  // whole number of pixels at any scale, so lines stay crisp (no blur from
  // a scaled one-pixel line) and keep their weight at scale 2.
  const double dPixel = painter.device() ? std::max(1.0, std::round(painter.device()->devicePixelRatioF())) : 1.0;
  QPen edge(kStripEdge, dPixel);
  edge.setCosmetic(true);
  QPen tick(kTick, dPixel);
  tick.setCosmetic(true);
  QPen text(palette().color(QPalette::Text));
  for (std::size_t d = 0; d < m_lstPositions.size(); ++d) {
    const double dTop = kMargin + layout.dRowHeight * static_cast<double>(d);
    // A corpus of thousands of files in a scroll area: only the rows in view.
    if (exposed.isValid() && (dTop + layout.dRowHeight < exposed.top() || dTop > exposed.bottom())) continue;
    const QRectF nameRect(kMargin, dTop, layout.dNameWidth, layout.dRowHeight);
    const QRectF countRect(kMargin + layout.dNameWidth + kGap, dTop, layout.dCountWidth, layout.dRowHeight);
    painter.setPen(text);
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fm.elidedText(m_lstNames[static_cast<qsizetype>(d)], Qt::ElideMiddle, layout.dNameWidth));
    painter.drawText(countRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(m_lstPositions[d].size()));
    painter.setPen(edge);
    painter.setBrush(kStripFill);
    painter.drawRect(StripRect(layout, d));
    painter.setPen(tick);
    painter.setBrush(Qt::NoBrush);
    const std::vector<QLineF> ticks = TickLines(layout, d);
    std::optional<QLineF> selected;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      if (m_selected && m_selected->nDocument == d && m_selected->nPosition == static_cast<std::size_t>(m_lstPositions[d][i]))
        selected = ticks[i];
      else
        painter.drawLine(ticks[i]);
    }
    if (selected) {
      // Over its neighbours, twice as wide.
      QPen mark(kSelectedTick, 2 * dPixel);
      mark.setCosmetic(true);
      painter.setPen(mark);
      painter.drawLine(*selected);
    }
  }
}

void DispersionPlot::SelectOccurrence(std::size_t nDocument, std::size_t nPosition) {
  m_selected.reset();
  if (nDocument < m_lstPositions.size()) {
    const auto& list = m_lstPositions[nDocument];
    if (std::find(list.begin(), list.end(), static_cast<std::int64_t>(nPosition)) != list.end())
      m_selected = Occurrence{nDocument, nPosition};
  }
  update();
}

void DispersionPlot::paintEvent(QPaintEvent* pEvent) {
  QPainter painter(this);
  Paint(painter, size(), pEvent->rect());
}

void DispersionPlot::mousePressEvent(QMouseEvent* pEvent) {
  if (pEvent->button() == Qt::LeftButton) {
    if (const auto hit = HitTest(pEvent->position())) {
      emit tickClicked(hit->nDocument, hit->nPosition);
      return;
    }
  }
  QWidget::mousePressEvent(pEvent);
}

QSize DispersionPlot::sizeHint() const {
  const Layout layout = LayoutFor(600);
  return QSize(600, static_cast<int>(std::ceil(2 * kMargin + layout.dRowHeight * static_cast<double>(
                                                                 std::max<std::size_t>(m_lstPositions.size(), 1)))));
}

QSize DispersionPlot::minimumSizeHint() const {
  // Every row's height: in a scroll area that fits the plot to its width,
  // the rows of a large corpus scroll rather than being squeezed out.
  const Layout layout = LayoutFor(0);
  return QSize(static_cast<int>(layout.dStripLeft + 100 + kMargin), sizeHint().height());
}

QSize DispersionPlot::SaveSize() const {
  const QSize hint = sizeHint();
  return testAttribute(Qt::WA_Resized) || isVisible() ? QSize(width(), std::max(height(), hint.height())) : hint;
}

namespace {

// Writes the bytes through the engine's writer: the target is replaced
// whole or left as it was, its links and owner kept.
bool WriteFile(const QString& strPath, const QByteArray& bytes, QString* pstrError) {
  const WriteResult result =
      WriteBytesFile(ToFsPath(strPath), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!result && pstrError) *pstrError = WriteFailureMessage(strPath, result);
  return static_cast<bool>(result);
}

}  // namespace

bool DispersionPlot::SavePng(const QString& strPath, QString* pstrError) const {
  const QSize size = SaveSize();
  // Twice the pixels, painted at the same layout, for a sharp picture.
  QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(2);
  image.fill(palette().color(QPalette::Base));
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Paint(painter, size);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) {
    if (pstrError) *pstrError = QStringLiteral("%1 に書き込めませんでした: PNG を作れません。").arg(strPath);
    return false;
  }
  return WriteFile(strPath, bytes, pstrError);
}

bool DispersionPlot::SaveSvg(const QString& strPath, QString* pstrError) const {
  const QSize size = SaveSize();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Lexorin"));
  {
    QPainter painter(&generator);
    painter.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Base));
    Paint(painter, size);
  }
  return WriteFile(strPath, bytes, pstrError);
}

}  // namespace lexorin::ui
