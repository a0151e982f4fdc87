// The files of a glossary workflow on arbitrary bytes. Read as UTF-8 text
// (bad bytes replaced), the input goes through the count-file, CSV, TBX and
// known-terms readers; a count file that reads must write and read back as
// itself. Read as UTF-16LE code units, one term per line, the input is
// written as TBX, CSV and a count file, which must read back as those terms:
// TBX with the characters XML cannot hold as U+FFFD, CSV as they are.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "glossary/count_file.h"
#include "glossary/csv_reader.h"
#include "glossary/csv_writer.h"
#include "glossary/known_terms.h"
#include "glossary/tbx_reader.h"
#include "glossary/tbx_writer.h"
#include "text/text_decoding.h"
#include "text/utf8_text.h"

namespace {

using namespace lexorin;

void Check(bool bHolds) {
  if (!bHolds) std::abort();
}

void ReadAsFiles(std::string_view bytes) {
  TextReadOptions options;
  options.nEncoding = TextEncoding::kUtf8;
  options.bReplace = true;
  TextReadReport report;
  const std::u16string text = DecodeText(bytes, options, &report);
  std::string error;

  TermCounts counts;
  if (ParseCountFile(text, &counts, &error)) {
    const std::string file = FormatCountFile(counts);
    TermCounts again;
    Check(ParseCountFile(*DecodeUtf8(file, nullptr), &again, &error));
    Check(again == counts && FormatCountFile(again) == file);
  } else {
    Check(error.starts_with("line "));
  }

  std::vector<std::vector<std::u16string>> records;
  if (ParseCsv(text, &records, &error))
    for (const auto& record : records) Check(!record.empty());
  std::vector<std::u16string> terms;
  if (!ReadTbxTerms(text, &terms, &error)) Check(error.starts_with("line "));
  for (KnownTermsFormat nFormat : {KnownTermsFormat::kLines, KnownTermsFormat::kCsv, KnownTermsFormat::kTbx}) {
    CKnownTerms known;
    ParseKnownTerms(text, nFormat, &known, &error);
  }
}

bool IsSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDFFF; }

// UTF-8, and so CSV and count files, hold surrogates in pairs only.
bool HasLoneSurrogate(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF)
      ++i;
    else if (IsSurrogate(text[i]))
      return true;
  }
  return false;
}

// The text as TBX gives it back: what XML 1.0 cannot hold as U+FFFD.
std::u16string AsXmlHoldsIt(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    const bool bPair = u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                       text[i + 1] <= 0xDFFF;
    if (bPair) {
      out += text.substr(i++, 2);
    } else if ((u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || IsSurrogate(u) || u == 0xFFFE ||
               u == 0xFFFF) {
      out += u'\uFFFD';
    } else {
      out += u;
    }
  }
  return out;
}

void WriteTerms(std::string_view bytes) {
  std::vector<std::u16string> lines(1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char16_t u = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                             static_cast<std::uint8_t>(bytes[i + 1]) << 8);
    if (u == u'\n') lines.emplace_back();
    else lines.back() += u;
  }
  TermStore store(lines.size());
  TermTable table;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    store[i].SetText(lines[i]);
    TermRow& row = table.lstRows.emplace_back();
    row.pEntry = &store[i];
    row.strContext = lines[lines.size() - 1 - i];
  }
  std::string error;

  std::vector<std::u16string> terms;
  Check(ReadTbxTerms(*DecodeUtf8(FormatTbx(table), nullptr), &terms, &error));
  Check(terms.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) Check(terms[i] == AsXmlHoldsIt(lines[i]));

  std::vector<std::vector<std::u16string>> records;
  Check(ParseCsv(*DecodeUtf8(FormatCsv(table), nullptr), &records, &error));
  Check(records.size() == lines.size() + 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!HasLoneSurrogate(lines[i]))
      Check(records[i + 1].front() == (LooksLikeFormula(lines[i]) ? u"'" : u"") + lines[i]);

  // Distinct, nonempty terms, counted once each.
  TermCounts counts;
  std::set<std::u16string> distinct;
  for (const std::u16string& line : lines)
    if (!line.empty() && !HasLoneSurrogate(line)) distinct.insert(line);
  counts.nFiles = 1;
  for (const std::u16string& term : distinct) counts.lstTerms.push_back({term, 12, 1, 1});
  counts.nSize = static_cast<std::int64_t>(distinct.size());
  TermCounts read;
  Check(ParseCountFile(*DecodeUtf8(FormatCountFile(counts), nullptr), &read, &error));
  Check(read == counts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAsFiles(bytes);
  WriteTerms(bytes);
  return 0;
}
