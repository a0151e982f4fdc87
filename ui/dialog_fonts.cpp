/*
 * Builds both fonts through one helper, which takes the first installed family of a preference
 * list, or the desktop's own font if none is there, and forces the same size, weight and slant
 * either way.
 */
#include "dialog_fonts.h"

#include <QFontDatabase>

namespace lexorin::ui {

namespace {

constexpr int kPointSize = 9;

QFont MakeFont(const QStringList& families, QFontDatabase::SystemFont fallback) {
  const QString strFamily = FirstInstalledFamily(families);
  QFont font = strFamily.isEmpty() ? QFontDatabase::systemFont(fallback) : QFont(strFamily);
  // The rest of the list still serves characters the chosen face lacks.
  QStringList lstFamilies{font.family()};
  // With only IPAPGothic installed the order becomes IPAPGothic, MS UI Gothic, Noto Sans CJK JP
  // and so on; the exact comparison drops the duplicate because FirstInstalledFamily returns the
  // list's own spelling.
  for (const QString& f : families)
    if (f != font.family()) lstFamilies << f;
  font.setFamilies(lstFamilies);
  font.setPointSize(kPointSize);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace

const QStringList& DialogFontFamilies() {
  static const QStringList kFamilies{
      QStringLiteral("MS UI Gothic"),
      QStringLiteral("Noto Sans CJK JP"),
      QStringLiteral("IPAPGothic"),
      QStringLiteral("TakaoPGothic"),
      QStringLiteral("VL PGothic"),
  };
  return kFamilies;
}

const QStringList& TextPaneFontFamilies() {
  // The full-width and ASCII names are separate entries because ignoring case does not make them
  // equal.
  static const QStringList kFamilies{
      QStringLiteral("ＭＳ ゴシック"),
      QStringLiteral("MS Gothic"),
      QStringLiteral("Noto Sans Mono CJK JP"),
      QStringLiteral("IPAGothic"),
      QStringLiteral("TakaoGothic"),
      QStringLiteral("VL Gothic"),
  };
  return kFamilies;
}

QString FirstInstalledFamily(const QStringList& families) {
  // Queried on each call, so a QGuiApplication must already exist.
  const QStringList lstInstalled = QFontDatabase::families();
  for (const QString& f : families)
    if (lstInstalled.contains(f, Qt::CaseInsensitive)) return f;
  return {};
}

QFont DialogFont() { return MakeFont(DialogFontFamilies(), QFontDatabase::GeneralFont); }

QFont TextPaneFont() {
  QFont font = MakeFont(TextPaneFontFamilies(), QFontDatabase::FixedFont);
  font.setFixedPitch(true);
  return font;
}

}  // namespace lexorin::ui
