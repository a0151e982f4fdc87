#include "utf8.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "huge_pages.h"
#include "own_thread.h"

namespace lexorin::cli {

namespace {

// Decodes bytes, appending to out; false, with the offset of the first bad
// sequence in *pBadOffset, on invalid input.
bool AppendDecoded(std::string_view bytes, std::u16string& out, std::size_t* pBadOffset) {
  // Decoded into a small buffer, appended to the text a block at a time.
  char16_t units[4096];
  std::size_t nUnits = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (nUnits > std::size(units) - 8) {  // room for eight ASCII units or a surrogate pair
      out.append(units, nUnits);
      nUnits = 0;
    }
    const unsigned char b0 = p[i];
    if (b0 < 0x80) {
      // Eight ASCII bytes at once where they are all ASCII: most of a
      // technical text's markup, names and numbers.
      std::uint64_t w;
      if (n - i >= 8 && (std::memcpy(&w, p + i, 8), (w & 0x8080808080808080ull) == 0)) {
        for (std::size_t k = 0; k < 8; ++k) units[nUnits + k] = p[i + k];
        nUnits += 8;
        i += 8;
        continue;
      }
      units[nUnits++] = b0;
      ++i;
      continue;
    }
    // Sequence length and the allowed range of the second byte (RFC 3629).
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      len = 2, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, cp = b0 & 0x0F;
      if (b0 == 0xE0) lo = 0xA0;  // no overlong forms
      if (b0 == 0xED) hi = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, cp = b0 & 0x07;
      if (b0 == 0xF0) lo = 0x90;  // no overlong forms
      if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
      *pBadOffset = i;
      return false;
    }
    if (n - i < len) {
      *pBadOffset = i;
      return false;
    }
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned char b = p[i + k];
      if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) {
        *pBadOffset = i;
        return false;
      }
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units[nUnits++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      units[nUnits++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      units[nUnits++] = static_cast<char16_t>(cp);
    }
    i += len;
  }
  out.append(units, nUnits);
  return true;
}

}  // namespace

std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* pBadOffset) {
  std::u16string out;
  ReserveHugePages(out, bytes.size());  // never more code units than bytes
  // A long text in two halves at the same time, cut where a character
  // starts (a byte that does not continue a sequence): each half decodes as
  // it would within the whole, bad sequences at the same offsets.
  std::size_t nCut = bytes.size() < kTwoThreadDecodeBytes ? 0 : bytes.size() / 2;
  while (nCut > 0 && nCut < bytes.size() && (static_cast<unsigned char>(bytes[nCut]) & 0xC0) == 0x80) ++nCut;
  if (nCut == 0 || nCut >= bytes.size()) {
    if (!AppendDecoded(bytes, out, pBadOffset)) return std::nullopt;
    return out;
  }
  std::u16string second;
  bool bOk[2] = {false, false};
  std::size_t nBad[2] = {0, 0};
  RunSideBySide([&] { bOk[0] = AppendDecoded(bytes.substr(0, nCut), out, &nBad[0]); },
                [&] {
                  ReserveHugePages(second, bytes.size() - nCut);
                  bOk[1] = AppendDecoded(bytes.substr(nCut), second, &nBad[1]);
                });
  if (!bOk[0] || !bOk[1]) {
    *pBadOffset = bOk[0] ? nCut + nBad[1] : nBad[0];
    return std::nullopt;
  }
  out += second;
  return out;
}

void AppendCodePoint(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char* WriteUtf8(char* p, std::u16string_view text) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t u = text[i];
    if (u < 0x80) {
      *p++ = static_cast<char>(u);
    } else if (u < 0x800) {
      *p++ = static_cast<char>(0xC0 | (u >> 6));
      *p++ = static_cast<char>(0x80 | (u & 0x3F));
    } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      const char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (text[++i] - 0xDC00);
      *p++ = static_cast<char>(0xF0 | (cp >> 18));
      *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      const char32_t cp = u >= 0xD800 && u <= 0xDFFF ? 0xFFFD : u;  // a lone surrogate has no UTF-8 form
      *p++ = static_cast<char>(0xE0 | (cp >> 12));
      *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return p;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
  // Written through a pointer into room for the longest form.
  const std::size_t nOld = out.size();
  out.resize(nOld + kMaxUtf8PerUnit * text.size());
  char* const pEnd = WriteUtf8(out.data() + nOld, text);
  out.resize(static_cast<std::size_t>(pEnd - out.data()));
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  AppendUtf8(out, text);
  return out;
}

}  // namespace lexorin::cli
