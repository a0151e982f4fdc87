// Running a parsed command line: the files it reads listed, its output
// checked against them, then the command's runner.
#pragma once

#include "cli_options.h"

namespace lexorin::cli {

// The exit status (exit_status.h); messages go to standard error.
int RunCommand(const CliOptions& opts);

}  // namespace lexorin::cli
