// Places the main dialog's controls: where the template puts them, in the
// dialog font's units, grown where the installed fonts need more room than
// the template gives, so that every text shows whole and nothing overlaps.
//
// Only controls whose text needs it grow (control_text.h), down and across;
// the controls beside and below them move on and keep their gaps, and
// controls that line up in the template line up afterwards (fit_axis.h).
// The list keeps its template width and the text pane its template height:
// the resize rule stretches the list down and the pane across, so the list
// takes no part in fitting down and the pane none across.
#pragma once

#include <QSize>

#include <span>

#include "dialog_template.h"
#include "dialog_units.h"

class QWidget;

namespace lexorin::ui {

// A closed combo box is as tall, in the template, as the control beside it
// (its template height includes the dropped-down list); one that stands
// alone as tall as an edit.
inline constexpr int kClosedComboDu = 14;

// Places each control (lstControls[i] is built from rows[i]) and returns the
// size of the dialog's client area that holds them.
QSize LayOutControls(std::span<const ControlTemplate> rows, std::span<QWidget* const> lstControls,
                     const DialogUnits& du);

}  // namespace lexorin::ui
