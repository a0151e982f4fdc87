// Command line of lexorin-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lexorin::cli {

enum class OutputFormat { kTsv, kJsonl };

struct CliOptions {
  std::string strCommand;          // "analyze"
  bool bKeyPhrase = true;          // --mode keyphrase (the program's default)
  OutputFormat format = OutputFormat::kTsv;
  std::string strInput = "-";      // FILE, or "-" for standard input
  bool bHelp = false;
};

// Parses argv[1..]. On a usage error returns nullopt with a message.
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError);

// The usage text printed by --help and after a usage error.
const char* UsageText();

}  // namespace lexorin::cli
