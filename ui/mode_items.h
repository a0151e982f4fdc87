// The items of the match-mode and bound-mode boxes, each carrying the value
// it stands for, and the value of the selected item: the handlers read that,
// never an item's text or place.
#pragma once

#include "analysis/view_settings.h"

class QComboBox;

namespace lexorin::ui {

// "部分一致検索", "完全一致検索", "前方一致検索", "後方一致検索", in that order.
void AddMatchModes(QComboBox* pCombo);
// MATCH_PARTIAL when nothing is selected.
MatchMode SelectedMatchMode(const QComboBox* pCombo);
void SelectMatchMode(QComboBox* pCombo, MatchMode nMatch);

// "" (no bound), "最小", "最大".
void AddBoundModes(QComboBox* pCombo);
// BOUND_NONE when nothing is selected.
int SelectedBoundMode(const QComboBox* pCombo);
// An unknown mode selects no bound.
void SelectBoundMode(QComboBox* pCombo, int nMode);

}  // namespace lexorin::ui
