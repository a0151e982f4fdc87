// A number edit takes digits only (ASCII or full-width), whether typed,
// pasted (Ctrl+V, Shift+Insert, the context menu, the middle button) or
// dropped: an edit that would put anything else in is refused whole. Text
// set by the program is not checked; the reader of the value copes with
// anything.
#pragma once

#include <QValidator>

namespace lexorin::ui {

class DigitsOnlyValidator : public QValidator {
  Q_OBJECT

 public:
  using QValidator::QValidator;

  State validate(QString& strInput, int& nPos) const override;
};

}  // namespace lexorin::ui
