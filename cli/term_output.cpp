#include "term_output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "platform/prefetch.h"
#include "text/utf8_text.h"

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
  static const std::size_t kLongestKindName =
      [] {
        std::size_t n = 0;
        for (int nKind = 0; nKind <= TK_COMPOUND; ++nKind) n = std::max(n, KindNameUtf8(nKind).size());
        return n;
      }();
  // Lines are written through a pointer into room kept ahead: no check or
  // size update per field. Room for typical lines is reserved at once; it
  // is only touched as lines fill it.
  constexpr std::size_t kRoomAhead = std::size_t{64} << 10;
  std::size_t nUsed = out.size();
  out.reserve(nUsed + (nEnd - nBegin) * 64);
  // The entries lie scattered in the store once sorted: fetch each a few
  // rows ahead, and its text a little later, so that the misses overlap.
  constexpr std::size_t kEntryAhead = 16, kTextAhead = 8;
  constexpr std::size_t kNumberRoom = 12;  // an int with its sign
  std::u16string strEscaped;
  for (std::size_t i = nBegin; i < nEnd; ++i) {
    if (i + kEntryAhead < nEnd) PrefetchForRead(entries[i + kEntryAhead]);
    if (i + kTextAhead < nEnd) PrefetchForRead(entries[i + kTextAhead]->GetText().data());
    const CTermEntry* e = entries[i];
    const std::u16string_view text = EscapeTsvTerm(e->GetText(), strEscaped);
    const std::size_t nRoom = kMaxUtf8PerUnit * text.size() + kLongestKindName + 2 * kNumberRoom + 4;
    if (out.size() - nUsed < nRoom) out.resize(nUsed + std::max(nRoom, kRoomAhead));
    char* p = WriteUtf8(out.data() + nUsed, text);
    *p++ = '\t';
    const int nKind = e->GetKind();
    const std::string_view strKind = KindNameUtf8(nKind);
    p = std::copy(strKind.begin(), strKind.end(), p);
    *p++ = '\t';
    p = std::to_chars(p, p + kNumberRoom, e->GetLength()).ptr;
    *p++ = '\t';
    p = std::to_chars(p, p + kNumberRoom, e->GetFreq()).ptr;
    *p++ = '\n';
    nUsed = static_cast<std::size_t>(p - out.data());
  }
  out.resize(nUsed);
}

}  // namespace

std::string FormatTsv(const std::vector<const CTermEntry*>& entries) {
  std::string out;
  out.reserve(entries.size() * 64);
  AppendTsvLines(out, entries, 0, entries.size());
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
