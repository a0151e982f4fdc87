/*
 * Builds the help text from a fixed head, one block of entries for each section of the option
 * table, and a fixed tail. UsageText makes a pass over the table for each section and hands the
 * matching rows to AppendEntry, which lays them out in two columns. An option's help therefore
 * changes with its table row, while the commands and exit statuses are plain text here.
 */
#include "usage_text.h"

#include "option_table.h"

namespace lexorin::cli {
namespace {

// The synopsis and the commands.
constexpr std::string_view kHead =
    "Usage: lexorin-cli analyze [options] [--format FORMAT] [FILE|FOLDER|-]...\n"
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
    "            their files together; --into COUNTS adds the others to COUNTS\n";

// These numbers are typed out by hand, not taken from the exit status constants, so a change to
// either must be made in both.
constexpr std::string_view kTail =
    "An option's value follows it, or '=' in the same argument (--mode=keyword).\n"
    "\n"
    "Exit status: 0 on success, 1 when the output cannot be written or TERM is not\n"
    "shown, 2 on a usage error or unreadable input (every input, with several), 3\n"
    "when some of several inputs were skipped (the output holds the others).\n";

// UsageText indexes this array with the HelpSection value, so the titles must stand in the
// enumerators' order, with kInput at 0 and kOptions at 1.
constexpr std::string_view kSectionTitles[] = {
    "Input:\n",
    "Options (the result window's controls; defaults as after an analysis):\n",
};

// The text of --help's entries starts in this column; a longer option
// column stands on a line of its own.
constexpr std::size_t kTextColumn = 32;

// Widths are counted in bytes, so the columns line up only while synopses are ASCII.
void AppendEntry(std::string& strText, const OptionRow& row) {
  const std::string strIndent(kTextColumn, ' ');
  strText += "  ";
  strText += row.strSynopsis;
  // A synopsis of 10 characters ends at column 12 and gets 20 spaces. One of 29 still fits, with a
  // single space; one of 30 would touch the help text, so the help moves to the next line. The
  // test also keeps the unsigned subtraction from wrapping around.
  if (2 + row.strSynopsis.size() < kTextColumn)
    strText.append(kTextColumn - 2 - row.strSynopsis.size(), ' ');
  else
    strText += "\n" + strIndent;
  // Each line break inside the help is followed by the indent, so continuation lines start in the
  // text column. Help that ended in a line break would leave a line of blanks, as the closing one
  // is added below.
  for (const char c : row.strHelp) {
    strText += c;
    if (c == '\n') strText += strIndent;
  }
  strText += '\n';
}

}  // namespace

std::string UsageText() {
  std::string strText(kHead);
  // The sections appear in this order whatever the order of the table; within a section the rows
  // keep their table order. A row with an empty synopsis is left out of the help.
  for (const HelpSection nSection : {HelpSection::kInput, HelpSection::kOptions}) {
    strText += "\n";
    strText += kSectionTitles[static_cast<std::size_t>(nSection)];
    for (const OptionRow& row : OptionTable())
      if (row.nSection == nSection && !row.strSynopsis.empty()) AppendEntry(strText, row);
  }
  strText += kTail;
  return strText;
}

// The literals are joined at compile time, so LEXORIN_VERSION must expand to a quoted string.
std::string VersionText() { return "lexorin-cli " LEXORIN_VERSION "\n"; }

}  // namespace lexorin::cli
