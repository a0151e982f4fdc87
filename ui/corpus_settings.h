// What the corpus window keeps between runs (QSettings): the last folders,
// the reference, the known-terms file, the filters, the column widths and
// the window's geometry. The main window keeps nothing: it starts as it
// always does.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "analysis/result_view.h"

namespace lexorin::ui {

struct CorpusWindowState {
  QString strLastFolder;       // where the file dialogs open
  QStringList lstReference;    // the reference's paths
  QString strKnownFile;
  bool bKnownMark = false;     // mark known terms instead of hiding them
  bool bRecurse = true;        // folders with their subfolders
  bool bKeyPhrase = true;
  ViewSettings view;           // the filter controls (not the sort)
  QByteArray geometry;
  QByteArray splitter;
  QByteArray fileColumns;
  QList<int> lstTermWidths;    // per TableColumn (table_sort.h); 0: the default
};

// The state last saved, or the defaults.
CorpusWindowState LoadCorpusWindowState();
void SaveCorpusWindowState(const CorpusWindowState& state);

}  // namespace lexorin::ui
