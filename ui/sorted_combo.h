// Drop-down lists that keep their items sorted, in Japanese kana order:
// hiragana and katakana of the same sound sort together, so オ comes before す.
#pragma once

#include <QString>
#include <QVariant>

class QComboBox;

namespace lexorin::ui {

// Negative, zero or positive; hiragana count as their katakana, then code
// units decide.
int CompareKanaOrder(const QString& a, const QString& b);

// Inserts the item, with its data, where the order puts it; returns its index.
int AddSortedItem(QComboBox* pCombo, const QString& strItem, const QVariant& data = QVariant());

}  // namespace lexorin::ui
