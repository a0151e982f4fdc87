#include "cli_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "text/utf8_text.h"

namespace lexorin::cli {

const char* UsageText() {
  return "Usage: lexorin-cli analyze [options] [--format FORMAT] [FILE|FOLDER|-]...\n"
         "       lexorin-cli export [options] [--all] -o OUT|- [FILE|-]\n"
         "       lexorin-cli kwic [options] [--color WHEN] TERM [FILE|-]\n"
         "       lexorin-cli count [--mode MODE] [-r] [--keep-blanks] PATH... -o OUT|-\n"
         "       lexorin-cli merge COUNTS... -o OUT|-\n"
         "       lexorin-cli merge --into COUNTS COUNTS...\n"
         "\n"
         "Extracts candidate terms and key phrases from Japanese text without a dictionary.\n"
         "FILE is Japanese text in UTF-8, UTF-16, Shift_JIS, EUC-JP or ISO-2022-JP, told\n"
         "from its bytes unless --encoding names one; '-' or no FILE reads standard input.\n"
         "The text may hold up to 268435456 UTF-16 code units, and the input up to four\n"
         "bytes for each; a larger input is refused.\n"
         "\n"
         "Commands:\n"
         "  analyze   print the shown terms in the chosen order; with several FILEs or a\n"
         "            FOLDER (its files, on all cores), each file is analysed on its own\n"
         "            and their terms merged: TSV columns term, kind, length, freq\n"
         "            (total), docs (files holding the term); JSON lines with \"docs\" and\n"
         "            \"files\":[{\"file\",\"freq\",\"positions\"}]; files that cannot be\n"
         "            read are named on standard error and skipped (exit status 3)\n"
         "  export    write OUT as the desktop program's export file: UTF-16LE with the\n"
         "            mark FF FE (see --output-encoding), one line per shown term (term,\n"
         "            TAB, context line, LF); '-o -' writes it to standard output\n"
         "  kwic      print up to 100 keyword-in-context lines of TERM (30 characters on\n"
         "            each side; control characters shown as marks such as U+241B for\n"
         "            ESC); on a terminal TERM is red and stands in one column on every\n"
         "            line; TERM must be a shown term\n"
         "  count     write OUT as a count file of the terms of PATHs (files or folders):\n"
         "            a header line with the mode, the total N of term occurrences and\n"
         "            the number of files, then term, kind, freq, docs per line (UTF-8)\n"
         "  merge     write OUT as the sum of count files: the same bytes as counting\n"
         "            their files together; --into COUNTS adds the others to COUNTS\n"
         "\n"
         "Input:\n"
         "  --encoding NAME               read FILE in NAME: UTF-8, UTF-16LE, UTF-16BE,\n"
         "                                Shift_JIS (or CP932), EUC-JP, ISO-2022-JP, in any\n"
         "                                case; auto (the default) tells it from the bytes: a\n"
         "                                byte-order mark, NUL bytes for UTF-16, JIS escapes\n"
         "                                for ISO-2022-JP, valid UTF-8, then EUC-JP or\n"
         "                                Shift_JIS, whichever reads the whole file cleanly (a\n"
         "                                guess is named on standard error)\n"
         "  --replace                     with --encoding NAME: read bytes NAME cannot\n"
         "                                decode as U+FFFD and say how many there were\n"
         "                                (without it such a file is refused)\n"
         "  -r, --recursive               analyze, count: read the folders within FOLDERs\n"
         "                                too (files and folders whose names begin with a\n"
         "                                dot are left out)\n"
         "\n"
         "Options (the result window's controls; defaults as after an analysis):\n"
         "  --mode keyword|keyphrase      priority mode (default keyphrase)\n"
         "  --filter STR                  filtering string (default empty: every term)\n"
         "  --match partial|exact|prefix|suffix\n"
         "                                how STR must match a term (default partial)\n"
         "  --min-length N | --max-length N | --any-length\n"
         "                                inclusive length bound, N digits from 0 to\n"
         "                                2147483647 (default --min-length 3)\n"
         "  --min-freq N | --max-freq N   inclusive frequency bound, N as above (default\n"
         "                                none)\n"
         "  --keep-alnum                  keep terms that begin with spaces, dots, digits or\n"
         "                                Latin letters and go on with other characters only\n"
         "  --keep-hiragana               keep terms that begin or end with a hiragana\n"
         "  --sort term|kind|length|freq|keyness\n"
         "                                order of the terms (default length: shorter first,\n"
         "                                then by term, then more frequent first; keyness: ll\n"
         "                                descending, then by term)\n"
         "  --reverse                     the exact reverse of that order\n"
         "  --format tsv|jsonl|csv|tbx|glossary\n"
         "                                analyze: tsv gives term, kind, length, frequency\n"
         "                                per line (a TAB or backslash in a term is written\n"
         "                                \\t or \\\\); jsonl one JSON object per term with\n"
         "                                its positions; csv a UTF-8 CSV file with a header\n"
         "                                row and each term's first context line; tbx a\n"
         "                                TBX-Basic termbase; glossary term, TAB, an empty\n"
         "                                target column, as CAT tools import\n"
         "  --reference PATH              analyze: a reference corpus (a file, a folder, a\n"
         "                                count file or -; repeat for several), adding the\n"
         "                                columns ref_freq, ll (signed log-likelihood) and\n"
         "                                log_ratio (binary log of the relative frequencies)\n"
         "  --known FILE|-                analyze: hide the terms of FILE (one per line, the\n"
         "                                first column of a TSV or CSV file, or a TBX file)\n"
         "  --known-mark                  with --known: keep them, with a known column (1 or\n"
         "                                0)\n"
         "  --keep-blanks                 analyze, count: keep blanks at a term's ends;\n"
         "                                otherwise several inputs, --reference, count files\n"
         "                                and the csv, tbx and glossary formats fold terms\n"
         "                                by their text without them\n"
         "  --all                         export: every term that passes the filter, with a\n"
         "                                first column that is empty for shown terms and\n"
         "                                \"\xC3\x97\" for terms the two rules exclude\n"
         "  -o OUT                        export, count, merge: the file to write; a file is\n"
         "                                replaced as a whole once the new one is complete\n"
         "                                (its mode, owner and links kept), a device or a\n"
         "                                FIFO written in place, '-' standard output; never\n"
         "                                a file the command reads, by any name\n"
         "  --into COUNTS                 merge: read COUNTS and the others whole, then\n"
         "                                replace COUNTS with their sum (a running total)\n"
         "  --output-encoding utf-16le|utf-8|utf-8-bom\n"
         "                                export: OUT's form (default utf-16le, with the\n"
         "                                mark FF FE; utf-8-bom for spreadsheet programs)\n"
         "  --color auto|always|never     kwic: TERM in red: on a terminal unless NO_COLOR\n"
         "                                is set or TERM is dumb (auto, the default),\n"
         "                                always, or never\n"
         "  --help                        show this text\n"
         "  --version                     show the version\n"
         "An option's value follows it, or '=' in the same argument (--mode=keyword).\n"
         "\n"
         "Exit status: 0 on success, 1 when the output cannot be written or TERM is not\n"
         "shown, 2 on a usage error or unreadable input (every input, with several), 3\n"
         "when some of several inputs were skipped (the output holds the others).\n";
}

const char* VersionText() { return "lexorin-cli " LEXORIN_VERSION "\n"; }

namespace {

// A bound: decimal digits, and nothing else (a '-' in front is read, to be
// refused as negative). The message why not, or "".
std::string ParseBound(const std::string& strText, int* pValue) {
  const char* p = strText.data();
  const char* pEnd = p + strText.size();
  if (p == pEnd || (*p == '-' && p + 1 == pEnd) || (*p != '-' && (*p < '0' || *p > '9')))
    return "is not a whole number (digits only)";
  std::int32_t n = 0;
  const auto [ptr, ec] = std::from_chars(p, pEnd, n);
  if (ptr != pEnd && (ec == std::errc() || ec == std::errc::result_out_of_range)) return "is not a whole number (digits only)";
  if (ec == std::errc::result_out_of_range)
    return *p == '-' ? "is negative; a bound is 0 or more"
                     : "is out of range; the largest is " + std::to_string(std::numeric_limits<std::int32_t>::max());
  if (ec != std::errc()) return "is not a whole number (digits only)";
  *pValue = n;
  return n < 0 ? "is negative; a bound is 0 or more" : "";
}

struct Choice {
  const char* name;
  int value;
};

template <std::size_t N>
bool PickChoice(const std::string& strValue, const Choice (&choices)[N], int* pValue) {
  for (const Choice& c : choices)
    if (strValue == c.name) return *pValue = c.value, true;
  return false;
}

constexpr Choice kMatchModes[] = {
    {"partial", MATCH_PARTIAL}, {"exact", MATCH_EXACT}, {"prefix", MATCH_PREFIX}, {"suffix", MATCH_SUFFIX}};
constexpr Choice kSortColumns[] = {{"term", static_cast<int>(SortColumn::kTerm)},
                                   {"kind", static_cast<int>(SortColumn::kKind)},
                                   {"length", static_cast<int>(SortColumn::kLength)},
                                   {"freq", static_cast<int>(SortColumn::kFreq)},
                                   {"keyness", static_cast<int>(SortColumn::kKeyness)}};
constexpr Choice kFormats[] = {{"tsv", static_cast<int>(OutputFormat::kTsv)},
                               {"jsonl", static_cast<int>(OutputFormat::kJsonl)},
                               {"csv", static_cast<int>(OutputFormat::kCsv)},
                               {"tbx", static_cast<int>(OutputFormat::kTbx)},
                               {"glossary", static_cast<int>(OutputFormat::kGlossary)}};
constexpr Choice kColorModes[] = {{"auto", static_cast<int>(ColorMode::kAuto)},
                                  {"always", static_cast<int>(ColorMode::kAlways)},
                                  {"never", static_cast<int>(ColorMode::kNever)}};
constexpr Choice kOutputEncodings[] = {{"utf-16le", static_cast<int>(ExportEncoding::kUtf16Le)},
                                       {"utf-8", static_cast<int>(ExportEncoding::kUtf8)},
                                       {"utf-8-bom", static_cast<int>(ExportEncoding::kUtf8Bom)}};

// The names --encoding takes, for a usage error.
std::string EncodingNames() {
  std::string strNames = "auto";
  for (TextEncoding nEncoding : NamedEncodings()) strNames += ", " + std::string(EncodingName(nEncoding));
  return strNames;
}

}  // namespace

std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError) {
  CliOptions opts;
  std::vector<std::string> positional;
  std::string strLengthOption, strFreqOption;   // the one bound option of each kind given
  bool bAllGiven = false, bOutputGiven = false, bIntoGiven = false, bFormatGiven = false, bOutputEncodingGiven = false;
  bool bColorGiven = false;
  std::string strViewOption;   // the first filter, rule or sort option given
  std::string strAnalyzeOption;  // the first option given that only analyze takes
  bool bModeGiven = false, bEncodingGiven = false, bKeepBlanksGiven = false;
  bool bEndOfOptions = false;
  auto fail = [pError](std::string strMessage) {
    *pError = std::move(strMessage);
    return std::nullopt;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    if (bEndOfOptions || a == "-" || a.empty() || a[0] != '-') {
      positional.push_back(a);
      continue;
    }
    // --name=value: the value in the same argument.
    std::optional<std::string> joined;
    if (const std::size_t nEq = a.find('='); a.starts_with("--") && nEq != std::string::npos && nEq > 2) {
      joined = a.substr(nEq + 1);
      a.resize(nEq);
    }
    bool bValueTaken = false;
    std::string v;
    auto value = [&]() {
      bValueTaken = true;
      if (joined) return v = *joined, true;
      if (i + 1 >= args.size()) return *pError = "option " + a + " needs a value", false;
      v = args[++i];
      return true;
    };
    // A bound: a whole number the window's digits-only edits could hold.
    auto bound = [&](std::string& strGiven, int* pMode, int nMode, int* pBound) {
      if (!strGiven.empty() && strGiven != a) return *pError = "options " + strGiven + " and " + a + " exclude each other", false;
      strGiven = a;
      *pMode = nMode;
      if (!pBound) return true;
      if (!value()) return false;
      if (const std::string strWhy = ParseBound(v, pBound); !strWhy.empty())
        return *pError = "option " + a + ": '" + v + "' " + strWhy, false;
      return true;
    };
    ViewSettings& view = opts.view;
    static constexpr const char* kViewOptions[] = {"--filter", "--match", "--min-length", "--max-length", "--any-length",
                                                   "--min-freq", "--max-freq", "--keep-alnum", "--keep-hiragana",
                                                   "--sort", "--reverse"};
    if (strViewOption.empty() && std::find(std::begin(kViewOptions), std::end(kViewOptions), a) != std::end(kViewOptions))
      strViewOption = a;
    if (strAnalyzeOption.empty() && (a == "--reference" || a == "--known" || a == "--known-mark")) strAnalyzeOption = a;
    if (a == "--") {
      bEndOfOptions = true;
    } else if (a == "--help" || a == "-h") {
      opts.bHelp = true;
    } else if (a == "--version") {
      opts.bVersion = true;
    } else if (a == "--mode") {
      if (!value()) return std::nullopt;
      bModeGiven = true;
      if (v == "keyword") opts.bKeyPhrase = false;
      else if (v == "keyphrase") opts.bKeyPhrase = true;
      else return fail("unknown mode '" + v + "' (keyword or keyphrase)");
    } else if (a == "--format") {
      if (!value()) return std::nullopt;
      bFormatGiven = true;
      int n = 0;
      if (!PickChoice(v, kFormats, &n)) return fail("unknown format '" + v + "' (tsv, jsonl, csv, tbx or glossary)");
      opts.format = static_cast<OutputFormat>(n);
    } else if (a == "--filter") {
      if (!value()) return std::nullopt;
      std::size_t nBad = 0;
      const std::optional<std::u16string> text = DecodeUtf8(v, &nBad);
      if (!text) return fail("option --filter: not valid UTF-8");
      view.strFilter = *text;
    } else if (a == "--match") {
      int n = 0;
      if (!value()) return std::nullopt;
      if (!PickChoice(v, kMatchModes, &n)) return fail("unknown match '" + v + "' (partial, exact, prefix or suffix)");
      view.nMatch = static_cast<MatchMode>(n);
    } else if (a == "--min-length" || a == "--max-length" || a == "--any-length") {
      const int nMode = a == "--min-length" ? BOUND_MIN : a == "--max-length" ? BOUND_MAX : BOUND_NONE;
      if (!bound(strLengthOption, &view.nLengthMode, nMode, nMode == BOUND_NONE ? nullptr : &view.nLengthBound))
        return std::nullopt;
    } else if (a == "--min-freq" || a == "--max-freq") {
      if (!bound(strFreqOption, &view.nFreqMode, a == "--min-freq" ? BOUND_MIN : BOUND_MAX, &view.nFreqBound))
        return std::nullopt;
    } else if (a == "--keep-alnum") {
      view.bAlnumRule = false;
    } else if (a == "--keep-hiragana") {
      view.bHiraganaRule = false;
    } else if (a == "--sort") {
      int n = 0;
      if (!value()) return std::nullopt;
      if (!PickChoice(v, kSortColumns, &n)) return fail("unknown sort '" + v + "' (term, kind, length, freq or keyness)");
      view.nSort = static_cast<SortColumn>(n);
    } else if (a == "--reverse") {
      view.bReverse = true;
    } else if (a == "--all") {
      bAllGiven = opts.bAllEntries = true;
    } else if (a == "--encoding") {
      if (!value()) return std::nullopt;
      bEncodingGiven = true;
      const std::optional<TextEncoding> nEncoding = FindEncoding(v);
      if (!nEncoding) return fail("unknown encoding '" + v + "' (" + EncodingNames() + ")");
      opts.read.nEncoding = *nEncoding;
    } else if (a == "--replace") {
      opts.read.bReplace = true;
    } else if (a == "-r" || a == "--recursive") {
      opts.bRecurse = true;
    } else if (a == "--reference") {
      if (!value()) return std::nullopt;
      if (v.empty()) return fail("option --reference needs a file or folder name");
      opts.lstReference.push_back(v);
    } else if (a == "--keep-blanks") {
      bKeepBlanksGiven = opts.bKeepBlanks = true;
    } else if (a == "--known") {
      if (!value()) return std::nullopt;
      if (v.empty()) return fail("option --known needs a file name");
      opts.strKnown = v;
    } else if (a == "--known-mark") {
      opts.bKnownMark = true;
    } else if (a == "--output-encoding") {
      int n = 0;
      if (!value()) return std::nullopt;
      std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (!PickChoice(v, kOutputEncodings, &n)) return fail("unknown output encoding '" + v + "' (utf-16le, utf-8 or utf-8-bom)");
      bOutputEncodingGiven = true;
      opts.nOutputEncoding = static_cast<ExportEncoding>(n);
    } else if (a == "--color") {
      int n = 0;
      if (!value()) return std::nullopt;
      if (!PickChoice(v, kColorModes, &n)) return fail("unknown --color '" + v + "' (auto, always or never)");
      bColorGiven = true;
      opts.nColor = static_cast<ColorMode>(n);
    } else if (a == "-o" || a == "--output" || a == "--into") {
      if (!value()) return std::nullopt;
      if (v.empty()) return fail("option " + a + " needs a file name");
      if ((a == "--into" ? bOutputGiven : bIntoGiven)) return fail("options -o and --into exclude each other");
      if (a == "--into" && v == "-") return fail("option --into needs a count file, not standard input");
      (a == "--into" ? bIntoGiven : bOutputGiven) = true;
      opts.strOutput = v;
    } else {
      return fail("unknown option " + a);
    }
    if (joined && !bValueTaken) return fail("option " + a + " takes no value");
  }
  if (opts.bHelp || opts.bVersion) return opts;
  if (positional.empty()) return fail("missing command");
  opts.strCommand = positional.front();
  positional.erase(positional.begin());

  const std::string& cmd = opts.strCommand;
  const bool bCounts = cmd == "count" || cmd == "merge";
  if (cmd != "analyze" && cmd != "export" && cmd != "kwic" && !bCounts) return fail("unknown command " + cmd);
  if (bFormatGiven && cmd != "analyze") return fail("--format applies to analyze only");
  if (!strAnalyzeOption.empty() && cmd != "analyze") return fail(strAnalyzeOption + " applies to analyze only");
  if (opts.bKnownMark && opts.strKnown.empty()) return fail("--known-mark needs --known FILE");
  if (opts.view.nSort == SortColumn::kKeyness && opts.lstReference.empty()) return fail("--sort keyness needs --reference");
  if (bAllGiven && cmd != "export") return fail("--all applies to export only");
  if (bOutputGiven && cmd != "export" && !bCounts) return fail("-o applies to export, count and merge only");
  if (bIntoGiven && cmd != "merge") return fail("--into applies to merge only");
  if ((cmd == "export" || cmd == "count") && !bOutputGiven) return fail(cmd + " needs -o OUT");
  if (cmd == "merge" && !bOutputGiven && !bIntoGiven) return fail("merge needs -o OUT or --into COUNTS");
  if (bCounts && !strViewOption.empty())
    return fail(strViewOption + " does not apply to " + cmd + ": a count file holds every term");
  if (bKeepBlanksGiven && cmd != "analyze" && cmd != "count") return fail("--keep-blanks applies to analyze and count only");
  if (opts.bRecurse && cmd != "analyze" && cmd != "count") return fail("-r applies to analyze and count only");
  if (cmd == "merge" && (bModeGiven || bEncodingGiven))
    return fail("merge takes the mode of its count files, which are UTF-8: no --mode or --encoding");
  if (bOutputEncodingGiven && cmd != "export") return fail("--output-encoding applies to export only");
  if (bColorGiven && cmd != "kwic") return fail("--color applies to kwic only");
  if (opts.read.bReplace && opts.read.nEncoding == TextEncoding::kAuto)
    return fail("--replace needs --encoding NAME: bytes are replaced only in an encoding named");
  if (cmd == "kwic") {
    if (positional.empty()) return fail("kwic needs a TERM");
    std::size_t nBad = 0;
    const std::optional<std::u16string> term = DecodeUtf8(positional.front(), &nBad);
    if (!term || term->empty()) return fail("TERM must be non-empty UTF-8 text");
    opts.strTerm = *term;
    positional.erase(positional.begin());
  }
  const bool bSeveral = cmd == "analyze" || bCounts;
  if (!bSeveral && positional.size() > 1) return fail("unexpected argument " + positional[1]);
  if (bCounts && positional.empty()) return fail(cmd + " needs at least one " + (cmd == "merge" ? "count file" : "PATH"));
  // Inputs, --reference and --known together: no input given stands for
  // standard input.
  const auto nDashes = std::count(positional.begin(), positional.end(), "-") + (positional.empty() && cmd != "merge") +
                       std::count(opts.lstReference.begin(), opts.lstReference.end(), "-") + (opts.strKnown == "-");
  if (nDashes > 1) return fail("standard input ('-') can be read only once");
  if (bIntoGiven) {
    opts.bInto = true;
    positional.insert(positional.begin(), opts.strOutput);
  }
  if (!positional.empty()) {
    opts.strInput = positional.front();
    opts.lstInputs = positional;
  }
  return opts;
}

}  // namespace lexorin::cli
