// lexorin-cli: the analysis engine for batch use and scripting. The command
// line is parsed by the option table (option_table.h); each command's
// runner is chosen in command_run.cpp.
#include <iostream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "command_run.h"
#include "exit_status.h"
#include "message_line.h"
#include "platform/file_writing.h"
#include "standard_output.h"
#include "usage_text.h"

int main(int argc, char** argv) {
  using namespace lexorin::cli;
  // An export stopped by Ctrl+C, SIGTERM, SIGHUP or SIGQUIT, or past the
  // file-size limit, leaves no half-written file.
  lexorin::platform::RemoveUnfinishedOutputsOnSignals();
  std::ios::sync_with_stdio(false);
  std::string strError;
  const auto opts = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &strError);
  if (!opts) {
    std::cerr << MessageLine(strError) << kHelpHint << '\n';
    return kExitUsage;
  }
  // A write of either text that fails (a full disk, a closed pipe) is
  // reported, as coreutils report it.
  if (opts->bHelp) return WriteStandardOutput(UsageText());
  if (opts->bVersion) return WriteStandardOutput(VersionText());
  return RunCommand(*opts);
}
