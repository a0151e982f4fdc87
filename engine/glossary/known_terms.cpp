// Reading known-terms lists.
#include "glossary/known_terms.h"

#include <algorithm>
#include <vector>

#include "glossary/blank_folding.h"
#include "glossary/count_file.h"
#include "glossary/csv_reader.h"
#include "glossary/tbx_reader.h"

namespace lexorin {
namespace {

// Lowers A to Z only, whatever the locale. strWanted is compared as it stands, so it must come in
// lower case with its dot: ".TBX" in the path matches ".tbx".
bool HasExtension(const std::filesystem::path& path, std::string_view strWanted) {
  std::string strExt = path.extension().string();
  std::transform(strExt.begin(), strExt.end(), strExt.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return strExt == strWanted;
}

// The lines of a text ended by LF, CR LF or CR alone.
std::vector<std::u16string_view> Lines(std::u16string_view strText) {
  std::vector<std::u16string_view> lines;
  for (std::size_t nStart = 0; nStart < strText.size();) {
    // A last line without an end gives npos, which min turns into the text's size.
    const std::size_t nEnd = std::min(strText.find_first_of(u"\r\n", nStart), strText.size());
    lines.push_back(strText.substr(nStart, nEnd - nStart));
    // For "a", CR LF, "b" the end is at 1 and the next line starts at 3. After an unended last
    // line nStart passes the size, which stops the loop; a line end that closes the text adds no
    // empty line.
    nStart = nEnd + (strText.substr(nEnd).starts_with(u"\r\n") ? 2 : 1);
  }
  return lines;
}

// Column nColumn of each line (TAB-separated).
std::vector<std::u16string> Columns(std::u16string_view strText, std::size_t nColumn) {
  std::vector<std::u16string> terms;
  for (std::u16string_view strLine : Lines(strText)) {
    // Each round cuts one column off the front: with nColumn 1, "×", TAB, "term", TAB, "kind"
    // leaves "term", TAB, "kind", of which the part before the TAB is kept. A line with too few
    // TABs gives an empty term, which CKnownTerms::Add drops.
    for (std::size_t i = 0; i < nColumn && !strLine.empty(); ++i) {
      const std::size_t nTab = strLine.find(u'\t');
      strLine = nTab == std::u16string_view::npos ? std::u16string_view() : strLine.substr(nTab + 1);
    }
    terms.emplace_back(strLine.substr(0, strLine.find(u'\t')));
  }
  return terms;
}

bool IsExportAllText(std::u16string_view strText) {
  // Stays false for a text of empty lines alone, which is then no export.
  bool bAny = false;
  for (std::u16string_view strLine : Lines(strText)) {
    if (strLine.empty()) continue;
    if (!strLine.starts_with(u'\t') && !strLine.starts_with(u"\u00D7\t")) return false;
    bAny = true;
  }
  return bAny;
}

// A CSV cell as this program wrote it, without the apostrophe that keeps a
// spreadsheet from running it.
std::u16string WithoutInertMark(std::u16string strCell) {
  // The apostrophe goes only when a character the mark guards against follows: "'=x" becomes "=x",
  // while "'tis" and a lone apostrophe stay whole.
  if (strCell.size() > 1 && strCell[0] == u'\'' && std::u16string_view(u"=+-@\t\r").find(strCell[1]) != std::u16string_view::npos)
    strCell.erase(0, 1);
  return strCell;
}

}  // namespace

// The order of the tests decides: a count file is told first whatever its name, and the TAB-based
// export test comes after both CSV tests. A ".csv" name with a TAB in its first line falls through
// to the last two forms.
KnownTermsFormat KnownTermsFormatOf(const std::filesystem::path& path, std::u16string_view strText) {
  if (IsCountFileText(strText)) return KnownTermsFormat::kCounts;
  // U+FEFF is skipped with the blanks, so a byte order mark does not hide "<?xml".
  const std::size_t nFirst = strText.find_first_not_of(u" \t\r\n\uFEFF");
  const std::u16string_view strStart = nFirst == std::u16string_view::npos ? u"" : strText.substr(nFirst);
  if (HasExtension(path, ".tbx") || strStart.starts_with(u"<?xml") || strStart.starts_with(u"<martif") ||
      strStart.starts_with(u"<tbx"))
    return KnownTermsFormat::kTbx;
  // Left in place, the mark would keep the first line from matching "term,kind," or an export's
  // leading TAB.
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  const std::u16string_view strFirstLine = strText.substr(0, strText.find_first_of(u"\r\n"));
  if (strFirstLine.starts_with(u"term,kind,")) return KnownTermsFormat::kCsv;
  if (HasExtension(path, ".csv") && strFirstLine.find(u'\t') == std::u16string_view::npos) return KnownTermsFormat::kCsv;
  if (IsExportAllText(strText)) return KnownTermsFormat::kExportAll;
  return KnownTermsFormat::kLines;
}

const char* KnownTermsFormatName(KnownTermsFormat nFormat) noexcept {
  switch (nFormat) {
    case KnownTermsFormat::kLines: return "one term per line (the first column of TAB-separated lines)";
    case KnownTermsFormat::kCsv: return "CSV (the first field)";
    case KnownTermsFormat::kTbx: return "TBX";
    case KnownTermsFormat::kExportAll: return "an export with --all (its second column)";
    case KnownTermsFormat::kCounts: return "a count file";
  }
  return "";
}

std::string KnownTermsDoubt(std::u16string_view strText, KnownTermsFormat nFormat, const CKnownTerms& known) {
  const std::string strRead = std::string("read as ") + KnownTermsFormatName(nFormat);
  if (known.size() == 0) return strRead + ": no terms in it";
  if (nFormat != KnownTermsFormat::kLines) return {};
  std::size_t nLines = 0, nCommas = 0;
  for (std::u16string_view strLine : Lines(strText)) {
    if (strLine.empty()) continue;
    ++nLines;
    // The condition adds 0 or 1, so a line counts once however many commas it holds.
    nCommas += strLine.find(u',') != std::u16string_view::npos && strLine.find(u'\t') == std::u16string_view::npos;
  }
  // More than half is needed: 3 of 5 lines give 6 > 5 and a warning, 2 of 4 give 4 > 4 and none.
  if (2 * nCommas > nLines)
    return strRead + ", but most lines hold commas: a CSV file is read as CSV when its name ends in .csv";
  return {};
}

void CKnownTerms::Add(std::u16string_view strTerm) {
  const std::u16string_view strStripped = StripBlanks(strTerm);
  if (!strStripped.empty()) m_setTerms.emplace(strStripped);
}

// The set's hash and equality are transparent, so the stripped view is looked up without building
// a string.
bool CKnownTerms::Contains(std::u16string_view strTerm) const { return m_setTerms.find(StripBlanks(strTerm)) != m_setTerms.end(); }

// Terms are gathered in a local list and added only once the whole text has parsed, so a failure
// halfway leaves *pKnown as it was. Terms already in *pKnown are kept, so several lists can be
// read into one set.
bool ParseKnownTerms(std::u16string_view strText, KnownTermsFormat nFormat, CKnownTerms* pKnown, std::string* pError) {
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  std::vector<std::u16string> terms;
  switch (nFormat) {
    case KnownTermsFormat::kLines: terms = Columns(strText, 0); break;
    case KnownTermsFormat::kExportAll: terms = Columns(strText, 1); break;
    case KnownTermsFormat::kCsv: {
      // Old Macintosh line ends: CR alone, where no LF is.
      std::u16string strLf;
      // One LF anywhere leaves the text as it is, so the CRs of CR LF pairs are never turned into
      // extra line ends.
      if (strText.find(u'\n') == std::u16string_view::npos && strText.find(u'\r') != std::u16string_view::npos) {
        strLf = strText;
        std::replace(strLf.begin(), strLf.end(), u'\r', u'\n');
        strText = strLf;
      }
      std::vector<std::vector<std::u16string>> records;
      if (!ParseCsv(strText, &records, pError)) return false;
      for (std::vector<std::u16string>& record : records) terms.push_back(WithoutInertMark(std::move(record.front())));
      break;
    }
    case KnownTermsFormat::kTbx:
      if (!ReadTbxTerms(strText, &terms, pError)) return false;
      break;
    case KnownTermsFormat::kCounts: {
      TermCounts counts;
      if (!ParseCountFile(strText, &counts, pError)) return false;
      for (CountedTerm& term : counts.lstTerms) terms.push_back(std::move(term.strTerm));
      break;
    }
  }
  for (const std::u16string& term : terms) pKnown->Add(term);
  return true;
}

// The two failures are told apart by pReport: a status other than kOk means the read failed and
// *pError was not set here. *pDoubt is written only on success.
bool ReadKnownTerms(const std::filesystem::path& path, const TextReadOptions& options, CKnownTerms* pKnown,
                    TextReadReport* pReport, std::string* pError, std::string* pDoubt) {
  const std::u16string strText = ReadTextFile(path, options, pReport);
  if (pReport->nStatus != TextReadReport::kOk) return false;
  const KnownTermsFormat nFormat = KnownTermsFormatOf(path, strText);
  if (!ParseKnownTerms(strText, nFormat, pKnown, pError)) return false;
  if (pDoubt) *pDoubt = KnownTermsDoubt(strText, nFormat, *pKnown);
  return true;
}

}  // namespace lexorin
