// Command line of lexorin-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export_file.h"
#include "term_engine.h"
#include "text_decoding.h"

namespace lexorin::cli {

enum class OutputFormat { kTsv, kJsonl };

// The result window's filter, rule and sort controls, with the state they
// have right after an analysis.
struct ViewOptions {
  std::u16string strFilter;               // --filter
  MatchMode nMatch = MATCH_PARTIAL;       // --match
  int nLengthMode = BOUND_MIN;            // --min-length 3 by default
  int nLengthBound = 3;
  int nFreqMode = BOUND_NONE;             // --min-freq / --max-freq
  int nFreqBound = 0;
  bool bAlnumRule = true;                 // off with --keep-alnum
  bool bHiraganaRule = true;              // off with --keep-hiragana
  int nSortColumn = 2;                    // --sort: 0 term, 1 kind, 2 length, 3 freq
  bool bReverse = false;                  // --reverse
};

struct CliOptions {
  std::string strCommand;          // "analyze", "export" or "kwic"
  bool bKeyPhrase = true;          // --mode keyphrase (the program's default)
  OutputFormat format = OutputFormat::kTsv;
  ViewOptions view;
  bool bAllEntries = false;        // export --all
  std::string strOutput;           // export -o OUT
  ExportEncoding nOutputEncoding = ExportEncoding::kUtf16Le;  // export --output-encoding
  TextReadOptions read;            // --encoding NAME, --replace
  std::u16string strTerm;          // kwic TERM
  std::string strInput = "-";      // FILE, or "-" for standard input
  bool bHelp = false;
};

// Parses argv[1..]. On a usage error returns nullopt with a message.
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError);

// The usage text printed by --help and after a usage error.
const char* UsageText();

}  // namespace lexorin::cli
