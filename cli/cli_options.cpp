#include "cli_options.h"

namespace lexorin::cli {

const char* UsageText() {
  return "Usage: lexorin-cli analyze [--mode keyword|keyphrase] [--format tsv|jsonl] [FILE|-]\n"
         "\n"
         "Extracts candidate terms and key phrases from Japanese text without a dictionary.\n"
         "FILE is UTF-16LE with the mark FF FE, or UTF-8; '-' or no FILE reads standard input.\n"
         "\n"
         "  --mode keyword|keyphrase  priority mode (default keyphrase)\n"
         "  --format tsv|jsonl        tsv: term, kind, length, frequency per line (a TAB or\n"
         "                            backslash in a term is written \\t or \\\\);\n"
         "                            jsonl: one JSON object per term with its positions\n"
         "  --help                    show this text\n"
         "\n"
         "Exit status: 0 on success, 2 on a usage error or unreadable input.\n";
}

std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError) {
  CliOptions opts;
  bool bHaveInput = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* pOut) {
      if (i + 1 >= args.size()) {
        *pError = "option " + a + " needs a value";
        return false;
      }
      *pOut = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      opts.bHelp = true;
    } else if (a == "--mode") {
      std::string v;
      if (!value(&v)) return std::nullopt;
      if (v == "keyword") opts.bKeyPhrase = false;
      else if (v == "keyphrase") opts.bKeyPhrase = true;
      else return *pError = "unknown mode '" + v + "' (keyword or keyphrase)", std::nullopt;
    } else if (a == "--format") {
      std::string v;
      if (!value(&v)) return std::nullopt;
      if (v == "tsv") opts.format = OutputFormat::kTsv;
      else if (v == "jsonl") opts.format = OutputFormat::kJsonl;
      else return *pError = "unknown format '" + v + "' (tsv or jsonl)", std::nullopt;
    } else if (a.size() > 1 && a[0] == '-') {
      *pError = "unknown option " + a;
      return std::nullopt;
    } else if (opts.strCommand.empty()) {
      opts.strCommand = a;
    } else if (!bHaveInput) {
      opts.strInput = a;
      bHaveInput = true;
    } else {
      *pError = "unexpected argument " + a;
      return std::nullopt;
    }
  }
  if (opts.bHelp) return opts;
  if (opts.strCommand.empty()) {
    *pError = "missing command";
    return std::nullopt;
  }
  if (opts.strCommand != "analyze") {
    *pError = "unknown command " + opts.strCommand;
    return std::nullopt;
  }
  return opts;
}

}  // namespace lexorin::cli
