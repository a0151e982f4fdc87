/*
 * Starts the running executable again with the corpus argument, or passes the same program and
 * arguments to a replacement launcher when one is set.
 */
#include "corpus_launch.h"

#include <QCoreApplication>
#include <QProcess>

namespace lexorin::ui {
namespace {

// A static local, so setting and calling reach the same function object; it is empty until set.
std::function<bool(const QString&, const QStringList&)>& Launcher() {
  static std::function<bool(const QString&, const QStringList&)> launch;
  return launch;
}

}  // namespace

QStringList CorpusWindowArguments() { return {QStringLiteral("--corpus")}; }

bool OpenCorpusWindow() {
  const QString strProgram = QCoreApplication::applicationFilePath();
  if (Launcher()) return Launcher()(strProgram, CorpusWindowArguments());
  return QProcess::startDetached(strProgram, CorpusWindowArguments());
}

void SetCorpusLauncher(std::function<bool(const QString&, const QStringList&)> launch) {
  Launcher() = std::move(launch);
}

}  // namespace lexorin::ui
