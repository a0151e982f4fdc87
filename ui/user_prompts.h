// The questions and messages the dialog puts to the user. Tests replace the
// real boxes with their own answers.
#pragma once

#include <QString>
#include <QStringList>

#include "open_text_dialog.h"

class QWidget;

namespace lexorin::ui {

enum class MessageIcon { None, Warning };

struct SaveRequest {
  QString strDefaultSuffix;  // added when the user types none
  // The initial file name. One with wildcards ("*.csv") picks the name
  // filter it belongs to, as on the platform the dialog was designed for,
  // and the name box starts with strSuggestedPath's name instead (in its
  // folder), or empty.
  QString strInitialName;
  QString strSuggestedPath;
  QStringList lstNameFilters;
  // Per name filter, the suffix added to a name typed without one while
  // that filter is chosen; strDefaultSuffix for filters past its end.
  QStringList lstSuffixes;
};

// What the user chose in a save dialog.
struct SaveChoice {
  QString strPath;   // empty: the user cancelled
  int nFilter = 0;   // the index of the name filter chosen
};

class IUserPrompts {
 public:
  virtual ~IUserPrompts() = default;
  // A message box with an OK button only.
  virtual void ShowMessage(QWidget* pOwner, const QString& strText, const QString& strCaption, MessageIcon nIcon) = 0;
  // A save dialog that asks before overwriting.
  virtual SaveChoice AskSavePath(QWidget* pOwner, const SaveRequest& request) = 0;
  // The Open command's file dialog (open_text_dialog.h).
  virtual OpenChoice AskOpenFile(QWidget* pOwner) = 0;
};

// Real message boxes and the file dialog.
class DesktopPrompts : public IUserPrompts {
 public:
  void ShowMessage(QWidget* pOwner, const QString& strText, const QString& strCaption, MessageIcon nIcon) override;
  SaveChoice AskSavePath(QWidget* pOwner, const SaveRequest& request) override;
  OpenChoice AskOpenFile(QWidget* pOwner) override;  // open_text_dialog.cpp
};

// Name filters for a file dialog from a "description|pattern|...||" list.
QStringList NameFiltersFromPairs(const QString& strPairs);

// The first of the name filters whose patterns hold strPattern, or an
// empty string.
QString NameFilterFor(const QStringList& lstFilters, const QString& strPattern);

}  // namespace lexorin::ui
