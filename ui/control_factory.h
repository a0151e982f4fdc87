// Builds one control of the dialog from its template row.
#pragma once

#include "dialog_template.h"

class QWidget;

namespace lexorin::ui {

// Creates the control as a child of pParent, named by its identifier, hidden
// and disabled as the row says. Where it stands is the layout's business
// (dialog_layout.h).
QWidget* CreateControl(const ControlTemplate& row, QWidget* pParent);

}  // namespace lexorin::ui
