// lexorin-cli's --help and --version texts.
#pragma once

#include <string>

namespace lexorin::cli {

// The usage text printed by --help: the synopsis and the commands, then
// each option's entry from the option table (option_table.h).
std::string UsageText();
// The line printed by --version.
std::string VersionText();
// The line printed under a usage error.
inline constexpr const char* kHelpHint = "Try 'lexorin-cli --help' for more information.";

}  // namespace lexorin::cli
