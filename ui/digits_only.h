// Typing into a number edit: only digits (ASCII or full-width) get through.
// Pasted text is not filtered; the reader of the value copes with anything.
#pragma once

#include <QObject>

namespace lexorin::ui {

class DigitsOnlyFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

}  // namespace lexorin::ui
