// Qt's own texts in the program's language: the file dialog, the message
// boxes' buttons and the edits' context menus come from Qt's Japanese
// translations (Debian's qt6-translations-l10n), whatever the system's
// language, as every text of the window is Japanese.
#pragma once

class QCoreApplication;

namespace lexorin::ui {

// Loads and installs Qt's Japanese translations on the application, which
// owns them, and makes Japanese the default locale (dates and sizes in the
// file dialog). Returns false when the translations are not installed; Qt
// then speaks English.
bool UseJapaneseForQt(QCoreApplication* pApp);

}  // namespace lexorin::ui
