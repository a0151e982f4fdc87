/*
 * Turns typed text into an int in one forward scan, adding up digits in a long long and clamping
 * at the end; whatever follows the digits is ignored without an error.
 */
#include "bound_value.h"

#include <climits>

namespace lexorin::ui {

int BoundDigit(char16_t u) {
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= 0xFF10 && u <= 0xFF19) return u - 0xFF10;
  return -1;
}

int ParseBoundValue(const QString& strText) {
  qsizetype i = 0;
  const qsizetype n = strText.size();
  while (i < n && strText[i].isSpace()) ++i;
  bool bNegative = false;
  if (i < n && (strText[i] == u'+' || strText[i] == u'-')) bNegative = strText[i++] == u'-';
  // Growth stops at 21,474,836,489 at most, so neither the sum nor its negation can overflow.
  long long nValue = 0;
  for (; i < n; ++i) {
    const int d = BoundDigit(strText[i].unicode());
    if (d < 0) break;
    // Stop growing once past the range; the clamp below decides.
    if (nValue <= static_cast<long long>(INT_MAX) + 1) nValue = nValue * 10 + d;
  }
  if (bNegative) nValue = -nValue;
  if (nValue > INT_MAX) return INT_MAX;
  if (nValue < INT_MIN) return INT_MIN;
  return static_cast<int>(nValue);
}

}  // namespace lexorin::ui
