// Where one term occurs in each file: a strip per file, as long as the file
// is in proportion to the longest (which takes the full width), a tick at
// each occurrence, the number of occurrences and the file's name beside it.
// Painted in device-independent coordinates with cosmetic pens, so it stays
// sharp at any scale; saved as PNG (at twice the size) or SVG.
#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace lexorin::ui {

class DispersionPlot : public QWidget {
  Q_OBJECT

 public:
  explicit DispersionPlot(QWidget* pParent = nullptr);

  // fileLengths[d] is file d's length in code units, positions[d] the
  // term's positions in it. Replaces what was shown.
  void ShowTerm(QStringList fileNames, std::vector<std::int64_t> fileLengths,
                std::vector<std::vector<std::int32_t>> positions);

  // Marks the tick of one occurrence (the concordance line selected); a
  // position not shown marks none.
  void SelectOccurrence(std::size_t nDocument, std::size_t nPosition);

  // The occurrence a click at pt (widget coordinates) hits: the nearest
  // tick within a few pixels, as {document, position}.
  struct Occurrence {
    std::size_t nDocument = 0;
    std::size_t nPosition = 0;
  };
  std::optional<Occurrence> HitTest(QPointF pt) const;
  // The ticks of file nDocument as drawn at the widget's size, one per
  // position in the order given (lines from the top to the bottom of its
  // strip, widget coordinates).
  std::vector<QLineF> TickLines(std::size_t nDocument) const;
  // The strip of file nDocument at the widget's size.
  QRectF StripRect(std::size_t nDocument) const;

  // Saves the plot; false with the reason in *pstrError on failure, the
  // file then left as it was.
  bool SavePng(const QString& strPath, QString* pstrError = nullptr) const;
  bool SaveSvg(const QString& strPath, QString* pstrError = nullptr) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void tickClicked(std::size_t nDocument, std::size_t nPosition);

 protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;

 private:
  // The plot's geometry at a width: rows, columns, the scale of the strips.
  struct Layout;
  Layout LayoutFor(double dWidth) const;
  QRectF StripRect(const Layout& layout, std::size_t nDocument) const;
  std::vector<QLineF> TickLines(const Layout& layout, std::size_t nDocument) const;
  // Paints the plot laid out for size; only the rows that meet exposed, if given.
  void Paint(QPainter& painter, const QSizeF& size, const QRectF& exposed = {}) const;
  // The size a saved picture takes: the widget's, or its size hint if unshown.
  QSize SaveSize() const;

  QStringList m_lstNames;
  std::vector<std::int64_t> m_lstLengths;
  std::vector<std::vector<std::int32_t>> m_lstPositions;
  std::int64_t m_nLongest = 0;
  std::optional<Occurrence> m_selected;
};

}  // namespace lexorin::ui
