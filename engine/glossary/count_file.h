// Count files: a corpus's term counts in a small, mergeable UTF-8 text file.
//
// The first line names the format, its version and the counts' settings as
// key=value pairs separated by single spaces, in this order:
//
//   # lexorin-counts 1 mode=keyphrase blanks=folded n=123456 files=42
//
//   mode    keyphrase or keyword: the analysis mode
//   blanks  folded (terms without blanks at the ends) or kept
//   n       the corpus's size N: the sum of the freq column
//   files   the number of documents counted
//
// Then one line per term, four TAB-separated columns:
//
//   term    with TAB, LF, CR and backslash written as \t, \n, \r, \\ (in that order)
//   kind    the term's kind as a number (char_class.h)
//   freq    its total frequency
//   docs    the number of documents holding it
//
// Lines end with LF and come in a fixed order: freq descending, then term
// by code units ascending, so equal counts give equal bytes; counting two
// sets of files apart and merging the counts gives the bytes of counting
// them together. A reader also takes CR LF line ends and a mark EF BB BF.
#pragma once

#include <string>
#include <string_view>

#include "glossary/term_counts.h"
#include "io/input_wording.h"
#include "text/text_decoding.h"

namespace lexorin {

// The first line's fixed start, for telling a count file from a text.
inline constexpr std::u16string_view kCountFileMagic = u"# lexorin-counts ";
// The one version this program reads and writes.
inline constexpr int kCountFileVersion = 1;

// The count file of counts, in UTF-8.
std::string FormatCountFile(const TermCounts& counts);

// Whether a decoded text starts as a count file does (any version): its
// first line that is not blank, after an optional mark U+FEFF. (A count
// file with blank lines before that is still one, which ParseCountFile
// then refuses, rather than a text to analyse.)
bool IsCountFileText(std::u16string_view strText) noexcept;

// The same for the first bytes of a file, in every encoding the reading
// layer reads (text_decoding.h): UTF-16 in either order, with or without a
// mark, and the encodings in which the header's ASCII is itself (UTF-8
// with or without a mark, Shift_JIS, EUC-JP, ISO-2022-JP). A few hundred
// bytes are enough; a header cut off by the end of bytes does not count.
bool StartsAsCountFile(std::string_view bytes) noexcept;

// Reads a count file decoded to UTF-16 (it is UTF-8 on disk: read it with
// TextEncoding::kUtf8). false on anything malformed, with a message that
// starts with "line N: " naming the first bad line, and *pCounts unchanged.
// Checked: the version, every key of the first line, four columns on every
// line, the escapes, numbers in range (kind 0 to 13, 1 <= docs <= freq,
// docs <= files), no term twice, no empty term, and n equal to the sum of
// the freq column (which a cut-off file fails).
bool ParseCountFile(std::u16string_view strText, TermCounts* pCounts, std::string* pError);

// Parses strText, read from strName, as a count file. false with a
// one-line message naming strName when it is no count file or is malformed.
bool ReadCountFileText(const std::string& strName, std::u16string_view strText, TermCounts* pCounts,
                       std::string* pError);

// Reads the count file at strPath (in any encoding the reading layer tells
// from its bytes; the tool writes UTF-8). false with a one-line message
// naming it when it cannot be read, is no count file or is malformed;
// *pReport, when given, gets the reading's report (kOk when the file was
// read and its text is at fault). The message suggests what to do in
// wording's words (io/input_wording.h).
bool ReadCountFile(const std::string& strPath, TermCounts* pCounts, std::string* pError,
                   TextReadReport* pReport = nullptr, const InputWording& wording = {});

}  // namespace lexorin
