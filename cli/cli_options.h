// Command line of lexorin-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "command.h"
#include "io/export_file.h"
#include "terminal.h"
#include "analysis/view_settings.h"
#include "text/text_decoding.h"

namespace lexorin::cli {

// analyze --format. The last three are glossary formats: their terms are
// folded by their text without blanks at the ends (unless --keep-blanks).
enum class OutputFormat { kTsv, kJsonl, kCsv, kTbx, kGlossary };

// The result window's filter, rule and sort controls, with the state they
// have right after an analysis.
struct CliOptions {
  Command nCommand = Command::kAnalyze;
  bool bKeyPhrase = true;          // --mode keyphrase (the program's default)
  OutputFormat format = OutputFormat::kTsv;
  ViewSettings view;              // --filter, --match, the bounds, --keep-*, --sort, --reverse
  bool bAllEntries = false;        // export --all
  std::string strOutput;           // export, count, merge: -o OUT, "-" for standard output
  bool bInto = false;              // merge --into COUNTS: strOutput is also the first count file read
  ExportEncoding nOutputEncoding = ExportEncoding::kUtf16Le;  // export --output-encoding
  TextReadOptions read;            // --encoding NAME, --replace
  std::u16string strTerm;          // kwic TERM
  ColorMode nColor = ColorMode::kAuto;  // kwic --color
  std::string strInput = "-";      // the first FILE, or "-" for standard input
  std::vector<std::string> lstInputs{"-"};  // every FILE or folder (analyze, count), or count file (merge)
  bool bRecurse = false;           // -r: into the folders within folders
  std::vector<std::string> lstReference;    // analyze --reference PATH, once per path
  bool bKeepBlanks = false;        // --keep-blanks
  std::string strKnown;            // analyze --known FILE
  bool bKnownMark = false;         // --known-mark
  bool bHelp = false;
  bool bVersion = false;
};

// Parses argv[1..] by the option table (option_table.h). On a usage error
// returns nullopt with a one-line message. An option's value follows it as
// the next argument or after '=' (--mode=keyword).
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError);

}  // namespace lexorin::cli
