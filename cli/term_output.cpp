#include "term_output.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "huge_pages.h"
#include "own_thread.h"
#include "utf8.h"

namespace lexorin::cli {
namespace {

void AppendHexEscape(std::string& out, unsigned u) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04x", u);
  out += buf;
}

}  // namespace

void AppendJsonString(std::string& out, std::u16string_view text) {
  out.push_back('"');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    switch (u) {
      case u'"': out += "\\\""; continue;
      case u'\\': out += "\\\\"; continue;
      case u'\n': out += "\\n"; continue;
      case u'\r': out += "\\r"; continue;
      case u'\t': out += "\\t"; continue;
      default: break;
    }
    if (u < 0x20 || u == 0x7F) {
      AppendHexEscape(out, u);
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, text.substr(i, 2));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendHexEscape(out, u);  // a lone surrogate has no UTF-8 form
    } else {
      AppendCodePoint(out, u);
    }
  }
  out.push_back('"');
}

namespace {

// The TSV lines of entries[nBegin, nEnd), appended to out.
void AppendTsvLines(std::string& out, const std::vector<const CTermEntry*>& entries, std::size_t nBegin,
                    std::size_t nEnd) {
  // The kind names in UTF-8, converted once; kinds without a name stay empty.
  static const auto kKindNames = [] {
    std::array<std::string, TK_COMPOUND + 1> names;
    for (int nKind = 0; nKind <= TK_COMPOUND; ++nKind) names[nKind] = ToUtf8(KindName(nKind));
    return names;
  }();
  // Room for typical lines, on huge pages: the output of a large text takes
  // megabytes, and page faults cost more than the formatting.
  ReserveHugePages(out, out.size() + (nEnd - nBegin) * 64);
  auto appendNumber = [&out](long long n) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
  };
  // The entries lie scattered in the store once sorted: fetch each a few
  // rows ahead, and its text a little later, so that the misses overlap.
  constexpr std::size_t kEntryAhead = 16, kTextAhead = 8;
  for (std::size_t i = nBegin; i < nEnd; ++i) {
    if (i + kEntryAhead < nEnd) __builtin_prefetch(entries[i + kEntryAhead]);
    if (i + kTextAhead < nEnd) __builtin_prefetch(entries[i + kTextAhead]->GetText().data());
    const CTermEntry* e = entries[i];
    const std::u16string_view text = e->GetText();
    if (text.find_first_of(u"\t\\") == std::u16string_view::npos) {
      AppendUtf8(out, text);  // the usual case: nothing to escape
    } else {
      std::u16string strTerm;
      for (char16_t u : text) {
        if (u == u'\t') strTerm += u"\\t";
        else if (u == u'\\') strTerm += u"\\\\";
        else strTerm.push_back(u);
      }
      AppendUtf8(out, strTerm);
    }
    out.push_back('\t');
    const int nKind = e->GetKind();
    if (nKind >= 0 && nKind <= TK_COMPOUND) out += kKindNames[nKind];
    out.push_back('\t');
    appendNumber(e->GetLength());
    out.push_back('\t');
    appendNumber(e->GetFreq());
    out.push_back('\n');
  }
}

}  // namespace

std::string FormatTsv(const std::vector<const CTermEntry*>& entries) {
  std::string out;
  ReserveHugePages(out, entries.size() * 64);
  // A long list in two halves at the same time.
  std::string second;
  RunInTwoHalves(
      entries.size(),
      [&](std::size_t nBegin, std::size_t nEnd) { AppendTsvLines(nBegin == 0 ? out : second, entries, nBegin, nEnd); },
      entries.size() >= kTwoThreadFormatEntries);
  out += second;
  return out;
}

std::string FormatJsonl(const std::vector<const CTermEntry*>& entries) {
  std::string out;
  for (const CTermEntry* e : entries) {
    out += "{\"term\":";
    AppendJsonString(out, e->GetText());
    out += ",\"kind\":" + std::to_string(e->GetKind()) + ",\"length\":" + std::to_string(e->GetLength()) +
           ",\"freq\":" + std::to_string(e->GetFreq()) + ",\"positions\":[";
    for (std::size_t i = 0; i < e->m_arrOccur.size(); ++i) {
      if (i) out.push_back(',');
      out += std::to_string(e->m_arrOccur[i].nPos);
    }
    out += "]}\n";
  }
  return out;
}

}  // namespace lexorin::cli
