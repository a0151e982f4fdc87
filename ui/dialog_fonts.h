// The dialog font and the text pane's fixed-pitch font, chosen from what is
// installed. Japanese faces come first so that kanji take their Japanese
// glyph forms rather than the Chinese or Korean ones.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace lexorin::ui {

// Candidate families, most wanted first.
const QStringList& DialogFontFamilies();
const QStringList& TextPaneFontFamilies();

// The first installed family of the list, or an empty string.
QString FirstInstalledFamily(const QStringList& families);

QFont DialogFont();    // 9 points
QFont TextPaneFont();  // fixed pitch, 9 points

}  // namespace lexorin::ui
