// Opening the corpus window from the main window: this program started
// again as `lexorin --corpus`, a process of its own.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lexorin::ui {

// The arguments that open the corpus window.
QStringList CorpusWindowArguments();

// Starts the corpus window; false when the program could not be started.
bool OpenCorpusWindow();

// Replaces the start (tests see the program and arguments instead); an
// empty function restores it.
void SetCorpusLauncher(std::function<bool(const QString& strProgram, const QStringList& lstArguments)> launch);

}  // namespace lexorin::ui
