// Where each kind of control of the dialog draws its text and how much room
// that text takes, by the control's own font and style. The dialog's layout
// grows controls by it (dialog_layout.h); the tests check the window with it.
#pragma once

#include <QRect>
#include <QSize>
#include <QStringList>

class QWidget;

namespace lexorin::ui {

// The texts a control must be able to show whole: a label's, a button's or
// a check box's text, every item of a combo box (any may be chosen), an
// edit's current text.
QStringList ShownTexts(const QWidget* pControl);

// The rectangle, in the control's coordinates, that its text is drawn in at
// the control's current size.
QRect TextArea(const QWidget* pControl);

// The room its texts take by its font's metrics: the widest line, and the
// height of every line; a check box wraps its text to its text area.
QSize TextExtent(const QWidget* pControl);

// Where the baseline of its (first) line of text lies, in its coordinates.
int TextBaseline(const QWidget* pControl);

// The least size at which the control shows its texts whole, as the style
// would draw it: each side as wide as it must be, 0 where the control sets
// no bound (an edit scrolls its text; a check box wraps it, so only its
// height at its current width counts).
QSize NeededSize(const QWidget* pControl);

}  // namespace lexorin::ui
