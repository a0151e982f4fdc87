// The window program's command line: `lexorin` opens the main window;
// `lexorin --corpus [--reference PATH]... [--known FILE] [PATH...]` opens
// the corpus window with those files and folders, reference and known terms
// (as `lexorin-cli analyze` takes them).
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "corpus_window.h"

namespace lexorin::ui {

// The corpus window's start, or nullopt for the main window. A usage
// mistake sets *pError (and returns nullopt).
std::optional<CorpusStart> ParseCorpusArguments(const QStringList& lstArguments, QString* pError);

}  // namespace lexorin::ui
