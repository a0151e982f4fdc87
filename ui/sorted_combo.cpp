/*
 * Compares strings in two passes, first with hiragana folded onto katakana, then by raw code
 * units, and scans a combo box with that order for the place of a new item. The scan relies on the
 * items already there being in this order.
 */
#include "sorted_combo.h"

#include <QComboBox>

namespace lexorin::ui {

namespace {

// Hiragana U+3041-U+3096 sit 0x60 below their katakana.
char16_t KanaKey(char16_t u) { return (u >= 0x3041 && u <= 0x3096) ? static_cast<char16_t>(u + 0x60) : u; }

int CompareBy(const QString& a, const QString& b, char16_t (*key)(char16_t)) {
  const qsizetype n = qMin(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t ka = key(a[i].unicode()), kb = key(b[i].unicode());
    if (ka != kb) return ka < kb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

char16_t Same(char16_t u) { return u; }

}  // namespace

int CompareKanaOrder(const QString& a, const QString& b) {
  const int n = CompareBy(a, b, KanaKey);
  // あ and ア tie on the key, so here U+3042 goes before U+30A2.
  return n != 0 ? n : CompareBy(a, b, Same);
}

int AddSortedItem(QComboBox* pCombo, const QString& strItem, const QVariant& data) {
  int i = 0;
  while (i < pCombo->count() && CompareKanaOrder(pCombo->itemText(i), strItem) <= 0) ++i;
  pCombo->insertItem(i, strItem, data);
  return i;
}

}  // namespace lexorin::ui
