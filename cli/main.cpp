// lexorin-cli: the analysis engine for batch use and scripting.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli_options.h"
#include "input_text.h"
#include "term_engine.h"
#include "term_output.h"

namespace {

constexpr int kExitUsage = 2;

int RunAnalyze(const lexorin::cli::CliOptions& opts) {
  lexorin::CTermEngine engine;
  std::string strError;
  if (!lexorin::cli::LoadInput(opts.strInput, engine, &strError)) {
    std::cerr << "lexorin-cli: " << strError << '\n';
    return kExitUsage;
  }
  engine.Analyze(opts.bKeyPhrase ? 1 : 0);
  std::vector<const lexorin::CTermEntry*> entries;
  entries.reserve(engine.m_lstTerms.size());
  for (const lexorin::CTermEntry& e : engine.m_lstTerms) entries.push_back(&e);
  const std::string out = opts.format == lexorin::cli::OutputFormat::kJsonl ? lexorin::cli::FormatJsonl(entries)
                                                                            : lexorin::cli::FormatTsv(entries);
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0) {
    std::perror("lexorin-cli: cannot write output");
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string strError;
  const auto opts = lexorin::cli::ParseOptions(args, &strError);
  if (!opts) {
    std::cerr << "lexorin-cli: " << strError << "\n\n" << lexorin::cli::UsageText();
    return kExitUsage;
  }
  if (opts->bHelp) {
    std::cout << lexorin::cli::UsageText();
    return 0;
  }
  return RunAnalyze(*opts);
}
