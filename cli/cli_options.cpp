/*
 * Turns the command line into one CliOptions value, or into a one-line message saying why not.
 * ParseOptions reads the arguments from left to right, looks each option up in the option table
 * and hands it to ApplyOption, which checks the value and stores it in a shared ParseState. That
 * state also remembers where each option was first given. Rules that involve the command or
 * several options wait until every argument has been read, so the order of options on the line
 * does not affect them. The arguments that are not options are sorted out last into command,
 * search term and inputs.
 */
#include "cli_options.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "option_table.h"
#include "text/utf8_text.h"

namespace lexorin::cli {

namespace {

// A bound: decimal digits, and nothing else (a '-' in front is read, to be
// refused as negative). The message why not, or "".
std::string ParseBound(const std::string& strText, int* pValue) {
  const char* p = strText.data();
  const char* pEnd = p + strText.size();
  // Refuses an empty text, a lone '-' and a first character such as '+' or a blank before any
  // number is read, so only a digit or a '-' with something after it goes on.
  if (p == pEnd || (*p == '-' && p + 1 == pEnd) || (*p != '-' && (*p < '0' || *p > '9')))
    return "is not a whole number (digits only)";
  std::int32_t n = 0;
  const auto [ptr, ec] = std::from_chars(p, pEnd, n);
  // Trailing characters are tested before the range: from_chars stops after the last digit even
  // when the number is too large, so "99999999999x" is called not a whole number, while
  // "99999999999" reaches the range message.
  if (ptr != pEnd && (ec == std::errc() || ec == std::errc::result_out_of_range)) return "is not a whole number (digits only)";
  if (ec == std::errc::result_out_of_range)
    return *p == '-' ? "is negative; a bound is 0 or more"
                     : "is out of range; the largest is " + std::to_string(std::numeric_limits<std::int32_t>::max());
  // Reached by a '-' followed by something other than a digit, such as "-a" or "--5", where
  // from_chars finds no number at all.
  if (ec != std::errc()) return "is not a whole number (digits only)";
  *pValue = n;
  // "-5" is read as -5 and refused here, though *pValue already holds it; callers must go by the
  // message. "-0" reads as 0 and is accepted.
  return n < 0 ? "is negative; a bound is 0 or more" : "";
}

// One accepted spelling and the enum value it stands for, held as int so that one PickChoice
// serves several enums; the caller casts back.
struct Choice {
  const char* name;
  int value;
};

// Compares exactly, including case. On a match it stores the value and returns true through the
// comma operator; without one *pValue is left alone.
template <std::size_t N>
bool PickChoice(const std::string& strValue, const Choice (&choices)[N], int* pValue) {
  for (const Choice& c : choices)
    if (strValue == c.name) return *pValue = c.value, true;
  return false;
}

// The names in this table and the ones below are written out again in ApplyOption's error
// messages, so a name added here has to be added there too.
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
// These names must stay in lower case, because ApplyOption lowers the given value before looking
// it up.
constexpr Choice kOutputEncodings[] = {{"utf-16le", static_cast<int>(ExportEncoding::kUtf16Le)},
                                       {"utf-8", static_cast<int>(ExportEncoding::kUtf8)},
                                       {"utf-8-bom", static_cast<int>(ExportEncoding::kUtf8Bom)}};

// The names --encoding takes, for a usage error.
std::string EncodingNames() {
  std::string strNames = "auto";
  for (TextEncoding nEncoding : NamedEncodings()) strNames += ", " + std::string(EncodingName(nEncoding));
  return strNames;
}

// Marks an option not seen yet. Zero cannot do that, as it is the index of the first argument.
constexpr std::size_t kNotGiven = std::numeric_limits<std::size_t>::max();

// The command line as read so far.
struct ParseState {
  CliOptions opts;
  // Indexed by OptionId cast to a number, so the ids have to run below the number of table rows.
  std::vector<std::size_t> given = std::vector<std::size_t>(OptionTable().size(), kNotGiven);  // by OptionId: where first given
  std::string strLengthOption, strFreqOption;  // the one bound option of each kind given, as spelled
  bool Given(OptionId nId) const { return given[static_cast<std::size_t>(nId)] != kNotGiven; }
};

// Applies one option, spelled strOption; value(&v) reads its value (false
// with the message when there is none). false with the message on a usage
// error.
template <typename ValueReader>
bool ApplyOption(const OptionRow& row, const std::string& strOption, ValueReader value, ParseState& state,
                 std::string* pError) {
  CliOptions& opts = state.opts;
  // Both references write straight into the state, so values set before a failure stay there;
  // ParseOptions then returns nullopt and drops the whole state.
  ViewSettings& view = opts.view;
  // A message taken as a view is copied whole from where it stands: a
  // std::string built in place from a literal is stored in overlapping
  // pieces, which read as misspellings to the package checks.
  auto fail = [pError](std::string_view strMessage) { return pError->assign(strMessage), false; };
  std::string v;
  // A bound: a whole number the window's digits-only edits could hold.
  auto bound = [&](std::string& strGiven, int* pMode, int nMode, int* pBound) {
    // The options of one kind share a single mode and bound, so a second, different one would
    // silently replace the first. Repeating the same spelling is allowed, and the last value wins.
    if (!strGiven.empty() && strGiven != strOption)
      return fail("options " + strGiven + " and " + strOption + " exclude each other");
    strGiven = strOption;
    *pMode = nMode;
    // A null pBound means the option only sets the mode; returning before value() leaves the next
    // argument unread.
    if (!pBound) return true;
    if (!value(&v)) return false;
    if (const std::string strWhy = ParseBound(v, pBound); !strWhy.empty())
      return fail("option " + strOption + ": '" + v + "' " + strWhy);
    return true;
  };
  int n = 0;
  switch (row.nId) {
    case OptionId::kHelp: opts.bHelp = true; return true;
    case OptionId::kVersion: opts.bVersion = true; return true;
    case OptionId::kMode:
      if (!value(&v)) return false;
      if (v != "keyword" && v != "keyphrase") return fail("unknown mode '" + v + "' (keyword or keyphrase)");
      opts.bKeyPhrase = v == "keyphrase";
      return true;
    case OptionId::kFormat:
      if (!value(&v)) return false;
      if (!PickChoice(v, kFormats, &n)) return fail("unknown format '" + v + "' (tsv, jsonl, csv, tbx or glossary)");
      opts.format = static_cast<OutputFormat>(n);
      return true;
    case OptionId::kFilter: {
      if (!value(&v)) return false;
      std::size_t nBad = 0;
      const std::optional<std::u16string> text = DecodeUtf8(v, &nBad);
      if (!text) return fail("option --filter: not valid UTF-8");
      view.strFilter = *text;
      return true;
    }
    case OptionId::kMatch:
      if (!value(&v)) return false;
      if (!PickChoice(v, kMatchModes, &n)) return fail("unknown match '" + v + "' (partial, exact, prefix or suffix)");
      view.nMatch = static_cast<MatchMode>(n);
      return true;
    case OptionId::kMinLength: return bound(state.strLengthOption, &view.nLengthMode, BOUND_MIN, &view.nLengthBound);
    case OptionId::kMaxLength: return bound(state.strLengthOption, &view.nLengthMode, BOUND_MAX, &view.nLengthBound);
    case OptionId::kAnyLength: return bound(state.strLengthOption, &view.nLengthMode, BOUND_NONE, nullptr);
    case OptionId::kMinFreq: return bound(state.strFreqOption, &view.nFreqMode, BOUND_MIN, &view.nFreqBound);
    case OptionId::kMaxFreq: return bound(state.strFreqOption, &view.nFreqMode, BOUND_MAX, &view.nFreqBound);
    case OptionId::kKeepAlnum: view.bAlnumRule = false; return true;
    case OptionId::kKeepHiragana: view.bHiraganaRule = false; return true;
    case OptionId::kSort:
      if (!value(&v)) return false;
      if (!PickChoice(v, kSortColumns, &n)) return fail("unknown sort '" + v + "' (term, kind, length, freq or keyness)");
      view.nSort = static_cast<SortColumn>(n);
      return true;
    case OptionId::kReverse: view.bReverse = true; return true;
    case OptionId::kAll: opts.bAllEntries = true; return true;
    case OptionId::kEncoding: {
      if (!value(&v)) return false;
      const std::optional<TextEncoding> nEncoding = FindEncoding(v);
      if (!nEncoding) return fail("unknown encoding '" + v + "' (" + EncodingNames() + ")");
      opts.read.nEncoding = *nEncoding;
      return true;
    }
    case OptionId::kReplace: opts.read.bReplace = true; return true;
    case OptionId::kRecursive: opts.bRecurse = true; return true;
    case OptionId::kReference:
      if (!value(&v)) return false;
      if (v.empty()) return fail("option --reference needs a file or folder name");
      // Appends, so each use adds a path, whereas repeating an option that stores a single value
      // keeps the last one.
      opts.lstReference.push_back(v);
      return true;
    case OptionId::kKeepBlanks: opts.bKeepBlanks = true; return true;
    case OptionId::kKnown:
      if (!value(&v)) return false;
      if (v.empty()) return fail("option --known needs a file name");
      opts.strKnown = v;
      return true;
    case OptionId::kKnownMark: opts.bKnownMark = true; return true;
    case OptionId::kOutputEncoding:
      if (!value(&v)) return false;
      // The lambda takes an unsigned char because tolower is undefined for negative values, which
      // bytes above 0x7F would be where char is signed.
      std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (!PickChoice(v, kOutputEncodings, &n))
        return fail("unknown output encoding '" + v + "' (utf-16le, utf-8 or utf-8-bom)");
      opts.nOutputEncoding = static_cast<ExportEncoding>(n);
      return true;
    case OptionId::kColor:
      if (!value(&v)) return false;
      if (!PickChoice(v, kColorModes, &n)) return fail("unknown --color '" + v + "' (auto, always or never)");
      opts.nColor = static_cast<ColorMode>(n);
      return true;
    case OptionId::kOutput:
    case OptionId::kInto: {
      const bool bInto = row.nId == OptionId::kInto;
      if (!value(&v)) return false;
      if (v.empty()) return fail("option " + strOption + " needs a file name");
      // Both options write strOutput, so only one may be given. ParseOptions records an option
      // before applying it, hence whichever comes second finds the other already marked.
      if (state.Given(bInto ? OptionId::kOutput : OptionId::kInto)) return fail("options -o and --into exclude each other");
      if (bInto && v == "-") return fail("option --into needs a count file, not standard input");
      opts.strOutput = v;
      return true;
    }
  }
  // Each case returns, so this is reached only for an id that has no case above.
  return fail("unknown option " + strOption);
}

// The option given that does not apply to nCommand, of the lowest order
// and then given first, or null.
const OptionRow* FirstMisplaced(const ParseState& state, Command nCommand) {
  const OptionRow* pFirst = nullptr;
  for (const OptionRow& row : OptionTable()) {
    const std::size_t nAt = state.given[static_cast<std::size_t>(row.nId)];
    if (nAt == kNotGiven || row.commands.Has(nCommand)) continue;
    // A lower nOrder wins, and among equal orders the earlier position: of two misplaced options
    // with the same order, first given at arguments 5 and 3, the one at 3 is returned.
    if (!pFirst || row.nOrder < pFirst->nOrder ||
        (row.nOrder == pFirst->nOrder && nAt < state.given[static_cast<std::size_t>(pFirst->nId)]))
      pFirst = &row;
  }
  return pFirst;
}

}  // namespace

// pError must not be null, as it is written without a test on failure.
std::optional<CliOptions> ParseOptions(const std::vector<std::string>& args, std::string* pError) {
  ParseState state;
  CliOptions& opts = state.opts;
  std::vector<std::string> positional;
  bool bEndOfOptions = false;
  auto fail = [pError](std::string_view strMessage) {  // a view, as above
    pError->assign(strMessage);
    return std::nullopt;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    // A lone "-" is an argument, standing for standard input, and so is an empty string. After
    // "--" everything is, including a second "--".
    if (bEndOfOptions || a == "-" || a.empty() || a[0] != '-') {
      positional.push_back(a);
      continue;
    }
    if (a == "--") {
      bEndOfOptions = true;
      continue;
    }
    // --name=value: the value in the same argument.
    std::optional<std::string> joined;
    // Splits at the first '=', so "--filter=a=b" gives the value "a=b". The bound of 2 demands a
    // name after the dashes, and short options are not split. The value must be copied out before
    // the name is cut short.
    if (const std::size_t nEq = a.find('='); a.starts_with("--") && nEq != std::string::npos && nEq > 2) {
      joined = a.substr(nEq + 1);
      a.resize(nEq);
    }
    const OptionRow* pRow = FindOption(a);
    if (!pRow) return fail("unknown option " + a);
    std::size_t& nGivenAt = state.given[static_cast<std::size_t>(pRow->nId)];
    // Keeps the first position when an option is repeated; FirstMisplaced compares these
    // positions.
    if (nGivenAt == kNotGiven) nGivenAt = i;
    auto value = [&](std::string* pValue) {
      if (joined) return *pValue = *joined, true;
      if (i + 1 >= args.size()) return *pError = "option " + a + " needs a value", false;
      *pValue = args[++i];
      // The next argument is taken whatever it looks like, so "-o -" yields "-". Advancing i keeps
      // the loop from reading it again as an argument of its own.
      return true;
    };
    if (!ApplyOption(*pRow, a, value, state, pError)) return std::nullopt;
    // An option without a value never calls value(), so a joined one would be dropped unnoticed
    // without this test.
    if (joined && !pRow->bValue) return fail("option " + a + " takes no value");
  }
  // Help and version need no command and skip the rules below, but a bad option anywhere on the
  // line has already failed by now.
  if (opts.bHelp || opts.bVersion) return opts;
  if (positional.empty()) return fail("missing command");
  const std::optional<Command> nFound = FindCommand(positional.front());
  if (!nFound) return fail("unknown command " + positional.front());
  const Command cmd = opts.nCommand = *nFound;
  const std::string strCommand(CommandName(cmd));
  positional.erase(positional.begin());

  // Options where they do not apply, and the rules between options, in the
  // order lexorin-cli names them when several are broken.
  const OptionRow* pMisplaced = FirstMisplaced(state, cmd);
  // pMisplaced has the lowest order of the misplaced options, so if it does not come before a
  // group of rules, no other one does. Testing it between the groups puts the messages in order,
  // and the last test takes whatever is left.
  auto misplacedBefore = [&](int nOrder) { return pMisplaced && pMisplaced->nOrder < nOrder; };
  if (misplacedBefore(kOrderOfKnownRules)) return fail(NotHereMessage(*pMisplaced, cmd));
  if (opts.bKnownMark && opts.strKnown.empty()) return fail("--known-mark needs --known FILE");
  if (opts.view.nSort == SortColumn::kKeyness && opts.lstReference.empty()) return fail("--sort keyness needs --reference");
  if (misplacedBefore(kOrderOfOutputRules)) return fail(NotHereMessage(*pMisplaced, cmd));
  const bool bOutput = state.Given(OptionId::kOutput), bInto = state.Given(OptionId::kInto);
  if ((cmd == Command::kExport || cmd == Command::kCount) && !bOutput) return fail(strCommand + " needs -o OUT");
  if (cmd == Command::kMerge && !bOutput && !bInto) return fail("merge needs -o OUT or --into COUNTS");
  if (pMisplaced) return fail(NotHereMessage(*pMisplaced, cmd));
  if (opts.read.bReplace && opts.read.nEncoding == TextEncoding::kAuto)
    return fail("--replace needs --encoding NAME: bytes are replaced only in an encoding named");

  // The arguments.
  if (cmd == Command::kKwic) {
    if (positional.empty()) return fail("kwic needs a TERM");
    std::size_t nBad = 0;
    const std::optional<std::u16string> term = DecodeUtf8(positional.front(), &nBad);
    if (!term || term->empty()) return fail("TERM must be non-empty UTF-8 text");
    opts.strTerm = *term;
    // With TERM removed, what remains is the input, so the count check below works for kwic as for
    // the other commands.
    positional.erase(positional.begin());
  }
  const bool bCounts = cmd == Command::kCount || cmd == Command::kMerge;
  const bool bSeveral = cmd == Command::kAnalyze || bCounts;
  if (!bSeveral && positional.size() > 1) return fail("unexpected argument " + positional[1]);
  if (bCounts && positional.empty())
    return fail(strCommand + " needs at least one " + (cmd == Command::kMerge ? "count file" : "PATH"));
  // Inputs, --reference and --known together: no input given stands for
  // standard input.
  const auto nDashes = std::count(positional.begin(), positional.end(), "-") +
                       (positional.empty() && cmd != Command::kMerge) +
                       std::count(opts.lstReference.begin(), opts.lstReference.end(), "-") + (opts.strKnown == "-");
  if (nDashes > 1) return fail("standard input ('-') can be read only once");
  if (bInto) {
    opts.bInto = true;
    // Comes after the checks above, so the file named by --into does not count as the count file
    // merge requires. "merge --into c a b" reads c, a, b in that order and has c as its output.
    positional.insert(positional.begin(), opts.strOutput);
  }
  // With no input given, strInput and lstInputs keep their default "-".
  if (!positional.empty()) {
    opts.strInput = positional.front();
    opts.lstInputs = positional;
  }
  return opts;
}

}  // namespace lexorin::cli
