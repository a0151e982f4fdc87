/*
 * Refuses text holding a character BoundDigit maps below zero; empty text is accepted.
 */
#include "digits_only.h"

#include "bound_value.h"

namespace lexorin::ui {

QValidator::State DigitsOnlyValidator::validate(QString& strInput, int&) const {
  for (const QChar ch : strInput)
    if (BoundDigit(ch.unicode()) < 0) return Invalid;
  return Acceptable;
}

}  // namespace lexorin::ui
