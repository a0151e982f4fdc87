// Writing, parsing and reading count files.
#include "glossary/count_file.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <vector>

#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

// Escapes of the term column, both ways.
struct Escape {
  // The raw code unit as it stands in a term; cLetter is what follows the backslash in the file.
  char16_t cUnit;
  char16_t cLetter;
};
// One table serves both directions: AppendEscapedTerm searches it by cUnit, UnescapeTerm by
// cLetter, so a pair added here is written and read back alike. The backslash has to be in it, or
// a term holding a backslash and a t would read back as a TAB.
constexpr Escape kEscapes[] = {
    {u'\t', u't'},
    {u'\n', u'n'},
    {u'\r', u'r'},
    {u'\\', u'\\'},
};

// Builds the escaped term in UTF-16 and converts it in one go, so the two halves of a surrogate
// pair reach AppendUtf8 together.
void AppendEscapedTerm(std::string& out, std::u16string_view strTerm) {
  std::u16string strEscaped;
  strEscaped.reserve(strTerm.size());
  for (char16_t u : strTerm) {
    const auto* pEscape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                       [u](const Escape& e) { return e.cUnit == u; });
    if (pEscape != std::end(kEscapes)) {
      strEscaped += u'\\';
      strEscaped += pEscape->cLetter;
    } else {
      strEscaped += u;
    }
  }
  AppendUtf8(out, strEscaped);
}

void AppendNumber(std::string& out, std::int64_t n) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room. It writes no NUL, hence the append up to the end it returns.
  char buf[24];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

}  // namespace

// The header takes n= from nSize without adding up the terms, so nSize must already equal the sum
// of nFreq, or ParseCountFile will refuse the result.
std::string FormatCountFile(const TermCounts& counts) {
  std::string out;
  out += "# lexorin-counts ";
  AppendNumber(out, kCountFileVersion);
  out += counts.bKeyPhrase ? " mode=keyphrase" : " mode=keyword";
  out += counts.bFoldedBlanks ? " blanks=folded" : " blanks=kept";
  out += " n=";
  AppendNumber(out, counts.nSize);
  out += " files=";
  AppendNumber(out, counts.nFiles);
  out += '\n';
  // Pointers are sorted, so the const counts keep their own order and no term is copied.
  std::vector<const CountedTerm*> order;
  order.reserve(counts.lstTerms.size());
  for (const CountedTerm& term : counts.lstTerms) order.push_back(&term);
  // The term breaks ties, because std::sort may leave equal elements in any order: b 5, c 9, a 5
  // comes out as c, a, b.
  std::sort(order.begin(), order.end(), [](const CountedTerm* a, const CountedTerm* b) {
    if (a->nFreq != b->nFreq) return a->nFreq > b->nFreq;
    return a->strTerm < b->strTerm;
  });
  for (const CountedTerm* pTerm : order) {
    AppendEscapedTerm(out, pTerm->strTerm);
    out += '\t';
    AppendNumber(out, pTerm->nKind);
    out += '\t';
    AppendNumber(out, pTerm->nFreq);
    out += '\t';
    AppendNumber(out, pTerm->nDocs);
    out += '\n';
  }
  return out;
}

namespace {

// Only these four units count; an ideographic space U+3000 in front of the header makes the text
// no count file.
bool IsBlank(char16_t u) noexcept { return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n'; }

}  // namespace

bool IsCountFileText(std::u16string_view strText) noexcept {
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  std::size_t nFirst = 0;
  while (nFirst < strText.size() && IsBlank(strText[nFirst])) ++nFirst;
  // The header starts a line: blanks in front of it on its line do not make one.
  if (nFirst > 0 && strText[nFirst - 1] != u'\n' && strText[nFirst - 1] != u'\r') return false;
  // The magic ends with a space, which must match too. Whatever follows it passes here; a wrong
  // version is left for CHeaderParser to refuse.
  return strText.substr(nFirst).starts_with(kCountFileMagic);
}

// Widens just the first bytes to code units and hands them to IsCountFileText, so one rule decides
// for a file's bytes and for its decoded text.
bool StartsAsCountFile(std::string_view bytes) noexcept {
  // The ASCII of the start as code units: one byte each, or two in UTF-16
  // (told by a mark or by a NUL in the first pair, as a text's first
  // character of a count file is ASCII).
  int nWidth = 1;
  bool bBigEndian = false;
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.remove_prefix(3);
  } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    nWidth = 2;
    bBigEndian = bytes[0] == '\xFE';
    bytes.remove_prefix(2);
  } else if (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0')) {
    // Exactly one NUL in the first pair tells the order: 23 00 is # with the low byte first, 00 23
    // with the high byte first.
    nWidth = 2;
    bBigEndian = bytes[0] == '\0';
  }
  std::u16string strStart;
  // A second mark, which the decoder leaves in the text as U+FEFF.
  if (nWidth == 1 && bytes.starts_with("\xEF\xBB\xBF")) {
    strStart += u'\uFEFF';
    bytes.remove_prefix(3);
  }
  // The bound on i + nWidth leaves out an odd last byte in UTF-16. The cap of 512 units limits the
  // work however long bytes is.
  for (std::size_t i = 0; i + nWidth <= bytes.size() && strStart.size() < 512; i += nWidth) {
    // Goes through unsigned char because plain char may be signed: a byte such as FE would widen
    // to a negative number and spoil the shift and the or.
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = nWidth == 2 ? static_cast<unsigned char>(bytes[i + 1]) : 0;
    strStart += static_cast<char16_t>(nWidth == 1 ? b0 : bBigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
  }
  return IsCountFileText(strStart);
}

namespace {

// A whole decimal number without sign, within [nMin, nMax].
std::optional<std::int64_t> ParseNumber(std::u16string_view strField, std::int64_t nMin, std::int64_t nMax) {
  // The loop below would let an empty field through as 0, so n= with nothing after it is stopped
  // here.
  if (strField.empty()) return std::nullopt;
  std::int64_t n = 0;
  for (char16_t u : strField) {
    // Signs, blanks and full-width digits all fail; leading zeros are taken, so 007 is 7.
    if (u < u'0' || u > u'9') return std::nullopt;
    const int nDigit = u - u'0';
    // Tests before multiplying, since signed overflow is undefined. The maximum ends in 5807, so n
    // = 922337203685477580 may still take the digit 7 but not 8.
    if (n > (std::numeric_limits<std::int64_t>::max() - nDigit) / 10) return std::nullopt;
    n = 10 * n + nDigit;
  }
  if (n < nMin || n > nMax) return std::nullopt;
  return n;
}

std::string Quoted(std::u16string_view strText) {
  std::string out = "\"";
  AppendUtf8(out, strText);
  out += '"';
  return out;
}

// The first line past the magic: the version and the keys.
class CHeaderParser {
 public:
  explicit CHeaderParser(TermCounts& counts) : m_counts(counts) {}

  // Takes the header after the magic, version first, then the keys in any order. It writes into
  // m_counts as it goes, so after a failure the counts may be half filled.
  bool Parse(std::u16string_view strRest, std::string* pError) {
    std::vector<std::u16string_view> tokens;
    // Splits at every single space and keeps empty tokens, so a doubled or trailing space ends in
    // an error from ParseKey. At least one token is pushed even for an empty rest, which makes
    // tokens[0] valid.
    for (std::size_t nStart = 0;;) {
      const std::size_t nSpace = strRest.find(u' ', nStart);
      // Without a further space, npos - nStart still reaches past the end and substr cuts it to
      // what is left.
      tokens.push_back(strRest.substr(nStart, nSpace - nStart));
      if (nSpace == std::u16string_view::npos) break;
      nStart = nSpace + 1;
    }
    // The version comes before the keys, so a file of another version is refused for that and not
    // for a key unknown here.
    const std::optional<std::int64_t> version = ParseNumber(tokens[0], 0, std::numeric_limits<std::int64_t>::max());
    if (!version) return Fail(pError, "not a count-file version: " + Quoted(tokens[0]));
    if (*version != kCountFileVersion)
      return Fail(pError, "count-file version " + ToUtf8(tokens[0]) + "; this program reads version 1");
    for (std::size_t i = 1; i < tokens.size(); ++i)
      if (!ParseKey(tokens[i], pError)) return false;
    // All four keys are required, and the first one missing in table order is named: 1
    // mode=keyword n=5 fails for blanks=.
    for (const Key& key : kKeys)
      if (!(m_nSeen & key.nBit)) return Fail(pError, std::string("no ") + key.pszName + "= on the first line");
    return true;
  }

 private:
  struct Key {
    const char* pszName;
    unsigned nBit;
  };
  // The bits are distinct powers of two and double as the case labels in ParseKey. A fifth key
  // would need its own case there, as the default branch stores everything but bit 4 in nFiles.
  static constexpr Key kKeys[] = {{"mode", 1}, {"blanks", 2}, {"n", 4}, {"files", 8}};

  bool ParseKey(std::u16string_view strToken, std::string* pError) {
    const std::size_t nEquals = strToken.find(u'=');
    // Without an equals sign the whole token becomes the name; the check below still refuses it,
    // even for a known name such as a bare mode.
    const std::u16string_view strName = strToken.substr(0, nEquals);
    const std::u16string_view strValue =
        nEquals == std::u16string_view::npos ? std::u16string_view() : strToken.substr(nEquals + 1);
    // The four-iterator form of equal compares lengths as well, so nn or mod matches no key.
    const auto* pKey = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& k) {
      return std::equal(strName.begin(), strName.end(), k.pszName, k.pszName + std::char_traits<char>::length(k.pszName));
    });
    if (nEquals == std::u16string_view::npos || pKey == std::end(kKeys))
      return Fail(pError, "unknown setting " + Quoted(strToken) + " (mode=, blanks=, n=, files=)");
    if (m_nSeen & pKey->nBit) return Fail(pError, std::string(pKey->pszName) + "= given twice");
    // Marked before the value is checked, which does no harm because a bad value ends the parse.
    m_nSeen |= pKey->nBit;
    const std::string strBad = "bad " + std::string(pKey->pszName) + "= value " + Quoted(strValue);
    switch (pKey->nBit) {
      case 1:
        if (strValue != u"keyphrase" && strValue != u"keyword") return Fail(pError, strBad + " (keyphrase or keyword)");
        m_counts.bKeyPhrase = strValue == u"keyphrase";
        return true;
      case 2:
        if (strValue != u"folded" && strValue != u"kept") return Fail(pError, strBad + " (folded or kept)");
        m_counts.bFoldedBlanks = strValue == u"folded";
        return true;
      default: {
        const std::optional<std::int64_t> n = ParseNumber(strValue, 0, std::numeric_limits<std::int64_t>::max());
        if (!n) return Fail(pError, strBad + " (a whole number)");
        (pKey->nBit == 4 ? m_counts.nSize : m_counts.nFiles) = *n;
        return true;
      }
    }
  }

  // Returns false so that a caller can set the message and leave in one return statement.
  static bool Fail(std::string* pError, std::string strWhy) {
    *pError = std::move(strWhy);
    return false;
  }

  // Refers to the local counts of ParseCountFile, which are dropped when the header fails.
  TermCounts& m_counts;
  // The bits of the keys met so far: a bit already set means a repeated key, a bit still clear at
  // the end a missing one.
  unsigned m_nSeen = 0;
};

// The term column with its escapes undone; false with a reason otherwise.
bool UnescapeTerm(std::u16string_view strField, std::u16string* pTerm, std::string* pError) {
  // ParseCountFile passes the same string for every line, so the previous term has to go first.
  pTerm->clear();
  for (std::size_t i = 0; i < strField.size(); ++i) {
    if (strField[i] != u'\\') {
      *pTerm += strField[i];
      continue;
    }
    // Steps on to the letter and tests for the end before reading it. Each escape uses up both its
    // units, so backslash, backslash, t gives a backslash and a t, not a TAB.
    if (++i == strField.size()) {
      *pError = "a backslash ends the term (write \\\\ for one)";
      return false;
    }
    const auto* pEscape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                       [&](const Escape& e) { return e.cLetter == strField[i]; });
    if (pEscape == std::end(kEscapes)) {
      *pError = "unknown escape \\" + ToUtf8(strField.substr(i, 1)) + " in the term (\\t, \\n, \\r, \\\\)";
      return false;
    }
    *pTerm += pEscape->cUnit;
  }
  return true;
}

}  // namespace

// Fills a local TermCounts line by line, then makes the checks that need the whole file, and moves
// the result to *pCounts only at the very end. That is what leaves the caller's counts unchanged
// on failure.
bool ParseCountFile(std::u16string_view strText, TermCounts* pCounts, std::string* pError) {
  TermCounts counts;
  std::size_t nLine = 0;
  // Reads nLine by reference at the time of the call, so the checks after the loop must set nLine
  // before they fail.
  const auto fail = [&](const std::string& strWhy) {
    *pError = "line " + std::to_string(nLine) + ": " + strWhy;
    return false;
  };
  if (strText.starts_with(u'\uFEFF')) strText.remove_prefix(1);
  std::int64_t nFreqSum = 0;
  std::u16string strTerm;
  std::string strWhy;
  // A final LF starts no further line, since nStart then equals the size. An empty line after the
  // header is not skipped: it fails with one column found.
  for (std::size_t nStart = 0; nStart < strText.size();) {
    ++nLine;
    const std::size_t nEnd = std::min(strText.find(u'\n', nStart), strText.size());
    std::u16string_view strLine = strText.substr(nStart, nEnd - nStart);
    nStart = nEnd + 1;
    // Removes one CR only, and before the columns are split, or it would end up in docs and fail
    // as a number.
    if (strLine.ends_with(u'\r')) strLine.remove_suffix(1);
    if (nLine == 1) {
      // Looks at the whole text, not just this line, to tell a count file with blank lines on top
      // from some other text.
      if (strLine.find_first_not_of(u" \t") == std::u16string_view::npos && IsCountFileText(strText))
        return fail("blank; a count file starts with its header \"# lexorin-counts \" on line 1");
      if (!strLine.starts_with(kCountFileMagic)) return fail("not a count file (it starts with \"# lexorin-counts \")");
      if (!CHeaderParser(counts).Parse(strLine.substr(kCountFileMagic.size()), &strWhy)) return fail(strWhy);
      continue;
    }
    std::u16string_view fields[4];
    std::size_t nFields = 0;
    for (std::size_t nFrom = 0;;) {
      const std::size_t nTab = strLine.find(u'\t', nFrom);
      // Counts every column but stores only the first four, so the message can give the true
      // number without a write past the array.
      if (nFields < 4) fields[nFields] = strLine.substr(nFrom, nTab - nFrom);
      ++nFields;
      if (nTab == std::u16string_view::npos) break;
      nFrom = nTab + 1;
    }
    if (nFields != 4)
      return fail("expected 4 TAB-separated columns (term, kind, freq, docs), found " + std::to_string(nFields));
    if (!UnescapeTerm(fields[0], &strTerm, &strWhy)) return fail(strWhy);
    if (strTerm.empty()) return fail("empty term");
    const std::optional<std::int64_t> kind = ParseNumber(fields[1], 0, TK_COMPOUND);
    if (!kind) return fail("bad kind " + Quoted(fields[1]) + " (a whole number from 0 to 13)");
    const std::optional<std::int64_t> freq = ParseNumber(fields[2], 1, std::numeric_limits<std::int64_t>::max());
    if (!freq) return fail("bad freq " + Quoted(fields[2]) + " (a whole number from 1)");
    // Needs freq and the header's files= first, as both limit docs: freq 3 with files=2 allows 1
    // or 2. With files=0 no value fits, so no term line is accepted.
    const std::optional<std::int64_t> docs = ParseNumber(fields[3], 1, std::min(*freq, counts.nFiles));
    if (!docs)
      return fail("bad docs " + Quoted(fields[3]) + " (a whole number from 1 to freq, at most files=" +
                  std::to_string(counts.nFiles) + ")");
    // Compares with the room left instead of adding first, which could overflow.
    if (*freq > std::numeric_limits<std::int64_t>::max() - nFreqSum) return fail("the freq column passes n=");
    nFreqSum += *freq;
    counts.lstTerms.push_back({strTerm, static_cast<int>(*kind), *freq, *docs});
  }
  if (nLine == 0) {
    // Nothing went through the loop, so the line number is set by hand; a text holding only a mark
    // ends here too.
    nLine = 1;
    return fail("empty file, not a count file");
  }
  // Terms in order for lookups and merging; a term twice is found next to itself.
  std::vector<std::size_t> order(counts.lstTerms.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indexes, because an index still tells the line: each line after the header adds one term
  // or ends the parse, so term i stands on line i + 2. Equal terms keep file order, so the later
  // one is reported as the repeat.
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int n = counts.lstTerms[a].strTerm.compare(counts.lstTerms[b].strTerm);
    return n != 0 ? n < 0 : a < b;
  });
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (counts.lstTerms[order[i]].strTerm == counts.lstTerms[order[i - 1]].strTerm) {
      nLine = order[i] + 2;  // terms start on line 2
      return fail("the term " + Quoted(counts.lstTerms[order[i]].strTerm) + " is also on line " +
                  std::to_string(order[i - 1] + 2));
    }
  }
  if (nFreqSum != counts.nSize) {
    nLine = 1;
    return fail("n=" + std::to_string(counts.nSize) + " but the freq column adds up to " + std::to_string(nFreqSum) +
                " (is the file cut off?)");
  }
  std::vector<CountedTerm> sorted;
  sorted.reserve(order.size());
  // Each index occurs once in order, so each term is moved from once; the emptied list is then
  // replaced.
  for (std::size_t i : order) sorted.push_back(std::move(counts.lstTerms[i]));
  counts.lstTerms = std::move(sorted);
  *pCounts = std::move(counts);
  return true;
}

// Asks IsCountFileText first, so that an ordinary text is told it is no count file at all. Errors
// from ParseCountFile get strName in front of their line number.
bool ReadCountFileText(const std::string& strName, std::u16string_view strText, TermCounts* pCounts,
                       std::string* pError) {
  if (!IsCountFileText(strText)) {
    *pError = strName + ": not a count file (it does not begin with \"# lexorin-counts \")";
    return false;
  }
  std::string strWhy;
  if (!ParseCountFile(strText, pCounts, &strWhy)) {
    *pError = strName + ": " + strWhy;
    return false;
  }
  return true;
}

bool ReadCountFile(const std::string& strPath, TermCounts* pCounts, std::string* pError, TextReadReport* pReport,
                   const InputWording& wording) {
  // In whatever encoding it was saved in since it was written (UTF-8).
  const TextReadOptions read;
  TextReadReport report;
  const std::u16string strText = ReadTextFile(strPath, read, &report);
  // Handed over before the status is looked at, so the caller has the report on failure as well.
  if (pReport) *pReport = report;
  if (report.nStatus != TextReadReport::kOk) {
    *pError = ReadFailureMessage(strPath, read, report, wording);
    return false;
  }
  return ReadCountFileText(strPath, strText, pCounts, pError);
}

}  // namespace lexorin
