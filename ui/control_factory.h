// Builds one control of the dialog from its template row.
#pragma once

#include "dialog_template.h"
#include "dialog_units.h"

class QWidget;

namespace lexorin::ui {

// Creates the control as a child of pParent, named by its identifier, placed
// by its dialog-unit rectangle, hidden and disabled as the row says.
QWidget* CreateControl(const ControlTemplate& row, const DialogUnits& du, QWidget* pParent);

}  // namespace lexorin::ui
