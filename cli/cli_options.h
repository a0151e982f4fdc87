// Command line of lexorin-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
  std::string strCommand;          // "analyze", "export", "kwic", "count" or "merge"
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

// Parses argv[1..]. On a usage error returns nullopt with a one-line message.
// An option's value follows it as the next argument or after '='
// (--mode=keyword).
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError);

// The usage text printed by --help.
const char* UsageText();
// The line printed by --version.
const char* VersionText();
// The line printed under a usage error.
inline constexpr const char* kHelpHint = "Try 'lexorin-cli --help' for more information.";

}  // namespace lexorin::cli
