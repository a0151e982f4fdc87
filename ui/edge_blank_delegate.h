// Shows a term's leading and trailing blanks (the space a run keeps after
// it, a TAB, an ideographic space) as faint marks: ␣ for a space, □ for an
// ideographic space, → for a TAB, so that 「ファイル名」 and 「ファイル名 」
// do not look like one term twice. Only the painting changes: the cell's
// text, and everything copied or exported, stays the real text.
#pragma once

#include <QList>
#include <QString>
#include <QStyledItemDelegate>

namespace lexorin::ui {

class EdgeBlankDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The positions of the blanks at either end of a text, in order (all of
  // them for a text of blanks only).
  static QList<qsizetype> EdgeBlanks(const QString& strText);

  // The text as painted: each edge blank replaced by its mark.
  static QString ShownText(const QString& strText);

  void paint(QPainter* pPainter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace lexorin::ui
