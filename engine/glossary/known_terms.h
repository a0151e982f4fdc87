// Known terms: a list of terms already in the user's glossary, so that a
// term list can hide them or mark them.
//
// A list is read from a file in one of these forms, so that each of this
// program's own outputs serves as one:
//   kLines      one term per line; a line with TABs gives its first column,
//               so the first column of a TSV file (analyze's, the glossary
//               format, the export without --all) is taken too;
//   kExportAll  the export with --all: every line begins with its mark
//               column (empty or "×"), and the term is the second column;
//   kCsv        the first field of each record of a CSV file (RFC 4180
//               quoting), without the apostrophe a CSV file of this program
//               puts before a cell a spreadsheet would run (csv_writer.h);
//   kTbx        the Japanese terms of a TBX termbase (tbx_reader.h);
//   kCounts     the terms of a count file (count_file.h).
// Lines end with LF, CR LF or CR alone.
// A header row is taken as a term like any other: it hides only a term that
// equals it, while skipping the first row would lose a term from every list
// without one.
//
// Known terms and the terms looked up are compared after removing blanks at
// their ends (StripBlanks, blank_folding.h), as terms are folded for a
// glossary; lines left empty by that are skipped.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "text/text_decoding.h"

namespace lexorin {

enum class KnownTermsFormat { kLines, kCsv, kTbx, kExportAll, kCounts };

// The form of a known-terms file by its name and decoded text: kCounts for
// a count file; kTbx for a name ending in .tbx or a text that starts (after
// blanks) with "<?xml", "<martif" or "<tbx"; kCsv for a name ending in .csv
// whose first line holds no TAB (many programs, this one included, write
// TAB-separated ".csv" files), or any name when the first line is the
// header of this program's CSV ("term,kind,"); kExportAll when every line
// that is not empty begins with a TAB or "×" and a TAB; kLines otherwise.
// Extensions compare in any case.
KnownTermsFormat KnownTermsFormatOf(const std::filesystem::path& path, std::u16string_view strText);

// How a list in that form is read, for a message ("one term per line", ...).
const char* KnownTermsFormatName(KnownTermsFormat nFormat) noexcept;


class CKnownTerms {
 public:
  // Adds a term (blanks at its ends removed; nothing if that leaves it empty).
  void Add(std::u16string_view strTerm);
  // Whether the term, blanks at its ends removed, is known.
  bool Contains(std::u16string_view strTerm) const;
  std::size_t size() const noexcept { return m_setTerms.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::u16string_view s) const noexcept { return std::hash<std::u16string_view>()(s); }
  };
  std::unordered_set<std::u16string, Hash, std::equal_to<>> m_setTerms;
};

// Adds the terms of a decoded text in the given form. false, with a message
// that starts with "line N: ", for a CSV or TBX text that cannot be read;
// *pKnown is then unchanged.
bool ParseKnownTerms(std::u16string_view strText, KnownTermsFormat nFormat, CKnownTerms* pKnown, std::string* pError);

// Reads the file in the encoding options name or the one told from its
// bytes (text_decoding.h), then its terms in the form KnownTermsFormatOf
// tells. false when it cannot be read, with why in *pReport (its status is
// then not kOk), or when its content is malformed, with *pError set.
// *pDoubt, when given, gets KnownTermsDoubt's line.
bool ReadKnownTerms(const std::filesystem::path& path, const TextReadOptions& options, CKnownTerms* pKnown,
                    TextReadReport* pReport, std::string* pError, std::string* pDoubt = nullptr);

// Why a list read so may not be the list meant, or "": it gave no terms,
// or it was read one term per line while most of its lines hold commas and
// no TAB (a CSV file under another name).
std::string KnownTermsDoubt(std::u16string_view strText, KnownTermsFormat nFormat, const CKnownTerms& known);

}  // namespace lexorin
