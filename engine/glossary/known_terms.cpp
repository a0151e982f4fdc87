// Reading known-terms lists.
#include "glossary/known_terms.h"

#include <algorithm>
#include <vector>

#include "glossary/blank_folding.h"
#include "glossary/csv_reader.h"
#include "glossary/tbx_reader.h"

namespace lexorin {
namespace {

bool HasExtension(const std::filesystem::path& path, std::string_view strWanted) {
  std::string strExt = path.extension().string();
  std::transform(strExt.begin(), strExt.end(), strExt.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return strExt == strWanted;
}

// The first column of each line: the text before its first TAB.
std::vector<std::u16string> FirstColumns(std::u16string_view strText) {
  std::vector<std::u16string> terms;
  for (std::size_t nStart = 0; nStart < strText.size();) {
    const std::size_t nEnd = std::min(strText.find(u'\n', nStart), strText.size());
    std::u16string_view strLine = strText.substr(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    if (strLine.ends_with(u'\r')) strLine.remove_suffix(1);
    terms.emplace_back(strLine.substr(0, strLine.find(u'\t')));
  }
  return terms;
}

}  // namespace

KnownTermsFormat KnownTermsFormatOf(const std::filesystem::path& path, std::u16string_view strText) {
  const std::size_t nFirst = strText.find_first_not_of(u" \t\r\n\uFEFF");
  const std::u16string_view strStart = nFirst == std::u16string_view::npos ? u"" : strText.substr(nFirst);
  if (HasExtension(path, ".tbx") || strStart.starts_with(u"<?xml") || strStart.starts_with(u"<martif") ||
      strStart.starts_with(u"<tbx"))
    return KnownTermsFormat::kTbx;
  if (HasExtension(path, ".csv")) {
    const std::u16string_view strFirstLine = strText.substr(0, strText.find(u'\n'));
    return strFirstLine.find(u'\t') == std::u16string_view::npos ? KnownTermsFormat::kCsv : KnownTermsFormat::kLines;
  }
  return KnownTermsFormat::kLines;
}

void CKnownTerms::Add(std::u16string_view strTerm) {
  const std::u16string_view strStripped = StripBlanks(strTerm);
  if (!strStripped.empty()) m_setTerms.emplace(strStripped);
}

bool CKnownTerms::Contains(std::u16string_view strTerm) const { return m_setTerms.find(StripBlanks(strTerm)) != m_setTerms.end(); }

bool ParseKnownTerms(std::u16string_view strText, KnownTermsFormat nFormat, CKnownTerms* pKnown, std::string* pError) {
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  std::vector<std::u16string> terms;
  switch (nFormat) {
    case KnownTermsFormat::kLines: terms = FirstColumns(strText); break;
    case KnownTermsFormat::kCsv: {
      std::vector<std::vector<std::u16string>> records;
      if (!ParseCsv(strText, &records, pError)) return false;
      for (std::vector<std::u16string>& record : records) terms.push_back(std::move(record.front()));
      break;
    }
    case KnownTermsFormat::kTbx:
      if (!ReadTbxTerms(strText, &terms, pError)) return false;
      break;
  }
  for (const std::u16string& term : terms) pKnown->Add(term);
  return true;
}

bool ReadKnownTerms(const std::filesystem::path& path, const TextReadOptions& options, CKnownTerms* pKnown,
                    TextReadReport* pReport, std::string* pError) {
  const std::u16string strText = ReadTextFile(path, options, pReport);
  if (pReport->nStatus != TextReadReport::kOk) return false;
  return ParseKnownTerms(strText, KnownTermsFormatOf(path, strText), pKnown, pError);
}

}  // namespace lexorin
