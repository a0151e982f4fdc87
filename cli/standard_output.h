// Writing a command's whole output to standard output.
#pragma once

#include <string>

namespace lexorin::cli {

// Writes out and flushes it; kExitOk, or kExitFailure with the system's
// reason on standard error (a closed pipe, a full disk).
int WriteStandardOutput(const std::string& out);

}  // namespace lexorin::cli
