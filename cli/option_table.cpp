/*
 * Holds the command line's options as a compile-time table and answers two questions from it:
 * which row a spelling belongs to, and what to say when an option meets a command it does not
 * apply to. A row pairs a command set with a message template, and an empty template selects the
 * general wording. FindOption turns an argument into a row, and NotHereMessage builds the usage
 * error from such a row. Static assertions stop the build when the order of the rows or the first
 * help entry breaks the rules of the layout.
 */
#include "option_table.h"

#include <array>

namespace lexorin::cli {
namespace {

using enum Command;
using enum OptionId;
constexpr HelpSection kIn = HelpSection::kInput;
constexpr HelpSection kOpt = HelpSection::kOptions;

// Rows with this set carry order 0 and no message of their own, as no command can misplace them.
constexpr CommandSet kEvery = CommandSet::All();
constexpr CommandSet kOneText = {kAnalyze, kExport, kKwic};   // the result window's controls
constexpr CommandSet kTexts = {kAnalyze, kExport, kKwic, kCount};  // read texts, in a mode
// Used by -r and --keep-blanks, whose empty message gives the other commands the general "applies
// to" wording.
constexpr CommandSet kFolders = {kAnalyze, kCount};
// Only -o uses this set. --output-encoding names export alone, so count and merge take -o but not
// an encoding for it.
constexpr CommandSet kWriters = {kExport, kCount, kMerge};

// NotHereMessage fills in both placeholders: --filter given to count becomes "--filter does not
// apply to count: a count file holds every term".
constexpr std::string_view kCountHoldsAll = "{option} does not apply to {command}: a count file holds every term";
// Has no placeholder, so --mode and --encoding yield the same text. A row may share it only if
// merge is the one command outside its set, since the text names merge whatever command was given.
constexpr std::string_view kMergeTakesMode =
    "merge takes the mode of its count files, which are UTF-8: no --mode or --encoding";

// id, name, alias, value, commands, order, not-here message, section, synopsis, help lines.
constexpr OptionRow kOptions[] = {
    {kEncoding, "--encoding", "", true, kTexts, 24, kMergeTakesMode, kIn, "--encoding NAME",
     "read FILE in NAME: UTF-8, UTF-16LE, UTF-16BE,\n"
     "Shift_JIS (or CP932), EUC-JP, ISO-2022-JP, in any\n"
     "case; auto (the default) tells it from the bytes: a\n"
     "byte-order mark, NUL bytes for UTF-16, JIS escapes\n"
     "for ISO-2022-JP, valid UTF-8, then EUC-JP or\n"
     "Shift_JIS, whichever reads the whole file cleanly (a\n"
     "guess is named on standard error)"},
    {kReplace, "--replace", "", false, kEvery, 0, "", kIn, "--replace",
     "with --encoding NAME: read bytes NAME cannot\n"
     "decode as U+FFFD and say how many there were\n"
     "(without it such a file is refused)"},
    {kRecursive, "-r", "--recursive", false, kFolders, 23, "", kIn, "-r, --recursive",
     "analyze, count: read the folders within FOLDERs\n"
     "too (files and folders whose names begin with a\n"
     "dot are left out)"},
    {kMode, "--mode", "", true, kTexts, 24, kMergeTakesMode, kOpt, "--mode keyword|keyphrase",
     "priority mode (default keyphrase)"},
    {kFilter, "--filter", "", true, kOneText, 21, kCountHoldsAll, kOpt, "--filter STR",
     "filtering string (default empty: every term)"},
    {kMatch, "--match", "", true, kOneText, 21, kCountHoldsAll, kOpt, "--match partial|exact|prefix|suffix",
     "how STR must match a term (default partial)"},
    {kMinLength, "--min-length", "", true, kOneText, 21, kCountHoldsAll, kOpt,
     "--min-length N | --max-length N | --any-length",
     "inclusive length bound, N digits from 0 to\n"
     "2147483647 (default --min-length 3)"},
    {kMaxLength, "--max-length", "", true, kOneText, 21, kCountHoldsAll, kOpt, "", ""},
    {kAnyLength, "--any-length", "", false, kOneText, 21, kCountHoldsAll, kOpt, "", ""},
    {kMinFreq, "--min-freq", "", true, kOneText, 21, kCountHoldsAll, kOpt, "--min-freq N | --max-freq N",
     "inclusive frequency bound, N as above (default\n"
     "none)"},
    {kMaxFreq, "--max-freq", "", true, kOneText, 21, kCountHoldsAll, kOpt, "", ""},
    {kKeepAlnum, "--keep-alnum", "", false, kOneText, 21, kCountHoldsAll, kOpt, "--keep-alnum",
     "keep terms that begin with spaces, dots, digits or\n"
     "Latin letters and go on with other characters only"},
    {kKeepHiragana, "--keep-hiragana", "", false, kOneText, 21, kCountHoldsAll, kOpt, "--keep-hiragana",
     "keep terms that begin or end with a hiragana"},
    {kSort, "--sort", "", true, kOneText, 21, kCountHoldsAll, kOpt, "--sort term|kind|length|freq|keyness",
     "order of the terms (default length: shorter first,\n"
     "then by term, then more frequent first; keyness: ll\n"
     "descending, then by term)"},
    {kReverse, "--reverse", "", false, kOneText, 21, kCountHoldsAll, kOpt, "--reverse",
     "the exact reverse of that order"},
    {kFormat, "--format", "", true, {kAnalyze}, 1, "", kOpt, "--format tsv|jsonl|csv|tbx|glossary",
     "analyze: tsv gives term, kind, length, frequency\n"
     "per line (a TAB or backslash in a term is written\n"
     "\\t or \\\\); jsonl one JSON object per term with\n"
     "its positions; csv a UTF-8 CSV file with a header\n"
     "row and each term's first context line; tbx a\n"
     "TBX-Basic termbase; glossary term, TAB, an empty\n"
     "target column, as CAT tools import"},
    {kReference, "--reference", "", true, {kAnalyze}, 2, "", kOpt, "--reference PATH",
     "analyze: a reference corpus (a file, a folder, a\n"
     "count file or -; repeat for several), adding the\n"
     "columns ref_freq, ll (signed log-likelihood) and\n"
     "log_ratio (binary log of the relative frequencies)"},
    {kKnown, "--known", "", true, {kAnalyze}, 2, "", kOpt, "--known FILE|-",
     "analyze: hide the terms of FILE (one per line, the\n"
     "first column of a TSV or CSV file, or a TBX file)"},
    {kKnownMark, "--known-mark", "", false, {kAnalyze}, 2, "", kOpt, "--known-mark",
     "with --known: keep them, with a known column (1 or\n"
     "0)"},
    {kKeepBlanks, "--keep-blanks", "", false, kFolders, 22, "", kOpt, "--keep-blanks",
     "analyze, count: keep blanks at a term's ends;\n"
     "otherwise several inputs, --reference, count files\n"
     "and the csv, tbx and glossary formats fold terms\n"
     "by their text without them"},
    {kAll, "--all", "", false, {kExport}, 11, "", kOpt, "--all",
     "export: every term that passes the filter, with a\n"
     "first column that is empty for shown terms and\n"
     "\"\xC3\x97\" for terms the two rules exclude"},
    {kOutput, "-o", "--output", true, kWriters, 12, "", kOpt, "-o OUT",
     "export, count, merge: the file to write; a file is\n"
     "replaced as a whole once the new one is complete\n"
     "(its mode, owner and links kept), a device or a\n"
     "FIFO written in place, '-' standard output; never\n"
     "a file the command reads, by any name"},
    {kInto, "--into", "", true, {kMerge}, 13, "", kOpt, "--into COUNTS",
     "merge: read COUNTS and the others whole, then\n"
     "replace COUNTS with their sum (a running total)"},
    {kOutputEncoding, "--output-encoding", "", true, {kExport}, 25, "", kOpt,
     "--output-encoding utf-16le|utf-8|utf-8-bom",
     "export: OUT's form (default utf-16le, with the\n"
     "mark FF FE; utf-8-bom for spreadsheet programs)"},
    {kColor, "--color", "", true, {kKwic}, 26, "", kOpt, "--color auto|always|never",
     "kwic: TERM in red: on a terminal unless NO_COLOR\n"
     "is set or TERM is dumb (auto, the default),\n"
     "always, or never"},
    {kHelp, "--help", "-h", false, kEvery, 0, "", kOpt, "--help", "show this text"},
    {kVersion, "--version", "", false, kEvery, 0, "", kOpt, "--version", "show the version"},
};

// Each row's place is its id, so that a row is found by id directly.
constexpr bool RowsInIdOrder() {
  // Compares the id's number with the row's index: kReplace is the second enumerator, value 1, so
  // its row must be kOptions[1]. A new option needs its enumerator and its row at the same
  // position.
  for (std::size_t i = 0; i < std::size(kOptions); ++i)
    if (static_cast<std::size_t>(kOptions[i].nId) != i) return false;
  return true;
}
// Two swapped rows fail the build here, rather than making a lookup by id give another option's
// row.
static_assert(RowsInIdOrder(), "kOptions: rows in the order of OptionId");
// A row without a synopsis is described by the entry above it, as --max-length is by --min-length;
// the first row has no entry above it to rely on.
static_assert(!kOptions[0].strSynopsis.empty(), "kOptions: the first row has a --help entry");

// Changes the first occurrence only, in place. A text without strFrom stays as it is, which lets
// NotHereMessage run both replacements on a template that has neither placeholder.
void Replace(std::string& strText, std::string_view strFrom, std::string_view strTo) {
  if (const std::size_t nAt = strText.find(strFrom); nAt != std::string::npos) strText.replace(nAt, strFrom.size(), strTo);
}

}  // namespace

// The span views the static array, so it and pointers to its rows stay valid for the whole run.
std::span<const OptionRow> OptionTable() { return kOptions; }

// Compares whole spellings, so "--mode=keyword" must be cut at the '=' first; uncut it gives null.
// "--output" matches through the alias and yields the row named "-o".
const OptionRow* FindOption(std::string_view strSpelling) {
  // An alias is compared only where there is one: otherwise an empty argument would equal the
  // empty alias of the first row and be taken for --encoding.
  for (const OptionRow& row : kOptions)
    if (row.strName == strSpelling || (!row.strAlias.empty() && row.strAlias == strSpelling)) return &row;
  return nullptr;
}

// Expects a command outside row.commands and does not check that. The option appears as strName
// whichever spelling was typed: --recursive given to merge is reported as -r.
std::string NotHereMessage(const OptionRow& row, Command nCommand) {
  // For --all given to kwic the text is "--all applies to ", the names in the row's command set,
  // then " only"; the command given is not mentioned.
  if (row.strNotHere.empty()) return std::string(row.strName) + " applies to " + row.commands.Names() + " only";
  // A copy is edited, since the template is a view of constant text that several rows share.
  std::string strMessage(row.strNotHere);
  Replace(strMessage, "{option}", row.strName);
  Replace(strMessage, "{command}", CommandName(nCommand));
  return strMessage;
}

}  // namespace lexorin::cli
