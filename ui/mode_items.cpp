/*
 * Stores each item's enum value as combo box data and reads or sets the selection through that
 * value. A value the box doesn't hold falls back to the first item, so the partial match and the
 * empty bound must stay first.
 */
#include "mode_items.h"

#include <QComboBox>

#include <algorithm>

namespace lexorin::ui {

void AddMatchModes(QComboBox* pCombo) {
  pCombo->addItem(QStringLiteral("部分一致検索"), MATCH_PARTIAL);
  pCombo->addItem(QStringLiteral("完全一致検索"), MATCH_EXACT);
  pCombo->addItem(QStringLiteral("前方一致検索"), MATCH_PREFIX);
  pCombo->addItem(QStringLiteral("後方一致検索"), MATCH_SUFFIX);
}

MatchMode SelectedMatchMode(const QComboBox* pCombo) {
  return pCombo->currentIndex() < 0 ? MATCH_PARTIAL : static_cast<MatchMode>(pCombo->currentData().toInt());
}

void SelectMatchMode(QComboBox* pCombo, MatchMode nMatch) {
  // findData gives -1 for an unknown value, and max turns that into index 0, MATCH_PARTIAL.
  pCombo->setCurrentIndex(std::max(pCombo->findData(nMatch), 0));
}

void AddBoundModes(QComboBox* pCombo) {
  pCombo->addItem(QString(), BOUND_NONE);
  pCombo->addItem(QStringLiteral("最小"), BOUND_MIN);
  pCombo->addItem(QStringLiteral("最大"), BOUND_MAX);
}

int SelectedBoundMode(const QComboBox* pCombo) {
  return pCombo->currentIndex() < 0 ? BOUND_NONE : pCombo->currentData().toInt();
}

void SelectBoundMode(QComboBox* pCombo, int nMode) {
  pCombo->setCurrentIndex(std::max(pCombo->findData(nMode), 0));
}

}  // namespace lexorin::ui
