// The main dialog's layout as data: one row per control, in tab order, with
// positions and sizes in dialog units.
#pragma once

#include <span>

namespace lexorin::ui {

enum class ControlClass { ListView, RichEdit, PushButton, CheckBox, Edit, Label, ComboBox };

// Style bits that matter to how a control is built.
enum ControlStyle : unsigned {
  CS_NONE = 0,
  CS_HIDDEN = 1u << 0,
  CS_DISABLED = 1u << 1,
  CS_READ_ONLY = 1u << 2,
  CS_NO_BORDER = 1u << 3,
  CS_DIGITS_ONLY = 1u << 4,
  CS_TRANSPARENT = 1u << 5,
};

struct ControlTemplate {
  int nId;
  ControlClass nClass;
  const char* pszText;  // UTF-8
  int x, y, cx, cy;     // dialog units
  unsigned nStyle;
};

// The dialog's client area in dialog units.
inline constexpr int kDialogWidthDu = 359;
inline constexpr int kDialogHeightDu = 325;

// Every control of the main dialog, in template (= tab) order.
std::span<const ControlTemplate> MainDialogTemplate();

}  // namespace lexorin::ui
