/*
 * Loads and saves the corpus window's state in the user's QSettings store. Both functions open the
 * same store and use the same keys, so a field added to one needs its counterpart, under an
 * identical key and in a matching form, in the other. Loading starts from a default-constructed
 * state, which supplies the values for keys that are absent, as on a first start. The view's sort
 * order is not among the saved values.
 */
#include "corpus_settings.h"

#include <QSettings>

#include "qt_text.h"

namespace lexorin::ui {
CorpusWindowState LoadCorpusWindowState() {
  const QSettings settings(QStringLiteral("lexorin"), QStringLiteral("corpus"));
  CorpusWindowState state;
  // Without a fallback, an absent key gives an empty string, and an empty list for the reference
  // below.
  state.strLastFolder = settings.value(QStringLiteral("lastFolder")).toString();
  state.lstReference = settings.value(QStringLiteral("reference")).toStringList();
  state.strKnownFile = settings.value(QStringLiteral("knownFile")).toString();
  // The fallback is the field's own default, so defaults are defined in the structs alone and
  // changing one there takes effect here for users who have no saved value.
  state.bKnownMark = settings.value(QStringLiteral("knownMark"), state.bKnownMark).toBool();
  state.bRecurse = settings.value(QStringLiteral("recurse"), state.bRecurse).toBool();
  state.bKeyPhrase = settings.value(QStringLiteral("keyPhrase"), state.bKeyPhrase).toBool();
  ViewSettings& view = state.view;
  view.strFilter = ToU16(settings.value(QStringLiteral("filter/text")).toString());
  // The modes are stored as plain numbers, so renumbering their constants would change what
  // existing settings mean.
  view.nMatch = static_cast<MatchMode>(settings.value(QStringLiteral("filter/match"), view.nMatch).toInt());
  view.nLengthMode = settings.value(QStringLiteral("filter/lengthMode"), view.nLengthMode).toInt();
  view.nLengthBound = settings.value(QStringLiteral("filter/lengthBound"), view.nLengthBound).toInt();
  view.nFreqMode = settings.value(QStringLiteral("filter/freqMode"), view.nFreqMode).toInt();
  view.nFreqBound = settings.value(QStringLiteral("filter/freqBound"), view.nFreqBound).toInt();
  view.bAlnumRule = settings.value(QStringLiteral("filter/alnumRule"), view.bAlnumRule).toBool();
  view.bHiraganaRule = settings.value(QStringLiteral("filter/hiraganaRule"), view.bHiraganaRule).toBool();
  // The layout values are opaque bytes here, passed through as stored; an absent one comes back
  // empty.
  state.geometry = settings.value(QStringLiteral("window/geometry")).toByteArray();
  state.splitter = settings.value(QStringLiteral("window/splitter")).toByteArray();
  state.fileColumns = settings.value(QStringLiteral("window/fileColumns")).toByteArray();
  // Widths come back in the order saved, one per entry; with nothing saved the list stays empty.
  for (const QVariant& width : settings.value(QStringLiteral("window/termWidths")).toList())
    state.lstTermWidths << width.toInt();
  return state;
}

void SaveCorpusWindowState(const CorpusWindowState& state) {
  // Values set here are written out by QSettings at the latest when this object is destroyed at
  // the end of the function.
  QSettings settings(QStringLiteral("lexorin"), QStringLiteral("corpus"));
  settings.setValue(QStringLiteral("lastFolder"), state.strLastFolder);
  settings.setValue(QStringLiteral("reference"), state.lstReference);
  settings.setValue(QStringLiteral("knownFile"), state.strKnownFile);
  settings.setValue(QStringLiteral("knownMark"), state.bKnownMark);
  settings.setValue(QStringLiteral("recurse"), state.bRecurse);
  settings.setValue(QStringLiteral("keyPhrase"), state.bKeyPhrase);
  const ViewSettings& view = state.view;
  settings.setValue(QStringLiteral("filter/text"), ToQString(view.strFilter));
  // Cast to a number to match the toInt on loading.
  settings.setValue(QStringLiteral("filter/match"), static_cast<int>(view.nMatch));
  settings.setValue(QStringLiteral("filter/lengthMode"), view.nLengthMode);
  settings.setValue(QStringLiteral("filter/lengthBound"), view.nLengthBound);
  settings.setValue(QStringLiteral("filter/freqMode"), view.nFreqMode);
  settings.setValue(QStringLiteral("filter/freqBound"), view.nFreqBound);
  settings.setValue(QStringLiteral("filter/alnumRule"), view.bAlnumRule);
  settings.setValue(QStringLiteral("filter/hiraganaRule"), view.bHiraganaRule);
  settings.setValue(QStringLiteral("window/geometry"), state.geometry);
  settings.setValue(QStringLiteral("window/splitter"), state.splitter);
  settings.setValue(QStringLiteral("window/fileColumns"), state.fileColumns);
  // The widths are wrapped one by one as variants, the form toList reads back: 120 and 80 are
  // stored as a list of two numbers.
  QVariantList lstWidths;
  for (int nWidth : state.lstTermWidths) lstWidths << nWidth;
  settings.setValue(QStringLiteral("window/termWidths"), lstWidths);
}

}  // namespace lexorin::ui
