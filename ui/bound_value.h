// Reading a bound value typed into a number edit.
#pragma once

#include <QString>

namespace lexorin::ui {

// Signed decimal: leading white space skipped, one optional + or -, then
// digits up to the first other character; full-width digits (U+FF10-U+FF19)
// count as digits. No digits gives 0. Values beyond the 32-bit range are
// clamped to INT_MIN / INT_MAX.
int ParseBoundValue(const QString& strText);

// The value of a digit as ParseBoundValue counts it (ASCII or full-width),
// or -1.
int BoundDigit(char16_t u);

}  // namespace lexorin::ui
