#include "japanese_ui.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lexorin::ui {

namespace {

// Texts of the file dialog's type column that Qt's Japanese translations
// leave in English; worded as they word the rest ("新しいフォルダ").
struct QtText {
  const char* pszContext;
  const char* pszSource;
  const char* pszJapanese;
};
constexpr QtText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", "フォルダ"},
    {"QAbstractFileIconProvider", "File", "ファイル"},
    {"QAbstractFileIconProvider", "%1 File", "%1 ファイル"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
};

class MissingTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* pszContext, const char* pszSource, const char*, int) const override {
    for (const QtText& t : kMissingTexts)
      if (qstrcmp(pszContext, t.pszContext) == 0 && qstrcmp(pszSource, t.pszSource) == 0)
        return QString::fromUtf8(t.pszJapanese);
    return {};
  }
};

}  // namespace

bool UseJapaneseForQt(QCoreApplication* pApp) {
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  // Translators installed later are asked first: Qt's own come before
  // these stopgaps.
  QCoreApplication::installTranslator(new MissingTexts(pApp));
  auto* pTranslator = new QTranslator(pApp);
  if (!pTranslator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete pTranslator;
    return false;
  }
  return QCoreApplication::installTranslator(pTranslator);
}

}  // namespace lexorin::ui
