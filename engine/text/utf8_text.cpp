#include "text/utf8_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexorin {

namespace {

// A lead byte's sequence length and the allowed range of its second byte
// (RFC 3629); length 0 for a byte that cannot start a sequence.
struct SequenceRule {
  std::size_t nLength;
  unsigned char nLo, nHi;
};

inline SequenceRule RuleForLead(unsigned char b0) noexcept {
  if (b0 < 0x80) return {1, 0, 0};
  if (b0 >= 0xC2 && b0 <= 0xDF) return {2, 0x80, 0xBF};
  if (b0 == 0xE0) return {3, 0xA0, 0xBF};  // no overlong forms
  if (b0 == 0xED) return {3, 0x80, 0x9F};  // no surrogates
  if (b0 >= 0xE1 && b0 <= 0xEF) return {3, 0x80, 0xBF};
  if (b0 == 0xF0) return {4, 0x90, 0xBF};  // no overlong forms
  if (b0 >= 0xF1 && b0 <= 0xF3) return {4, 0x80, 0xBF};
  if (b0 == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
  return {0, 0, 0};
}

// How many bytes from p on fit the sequence its lead starts, up to the
// sequence's length (n bytes are there).
inline std::size_t FittingBytes(const unsigned char* p, std::size_t n, const SequenceRule& rule) noexcept {
  std::size_t k = 1;
  while (k < rule.nLength && k < n && p[k] >= (k == 1 ? rule.nLo : 0x80) && p[k] <= (k == 1 ? rule.nHi : 0xBF)) ++k;
  return k;
}

// Whether b0 b1 b2 is a three-byte sequence without the extra limits on its
// second byte (RFC 3629): a lead E1-EC or EE-EF and two continuation bytes.
// Most of Japanese text is made of these.
inline bool IsPlainThreeByte(unsigned b0, unsigned b1, unsigned b2) noexcept {
  return (b0 & 0xF0) == 0xE0 && b0 != 0xE0 && b0 != 0xED && IsUtf8Continuation(static_cast<char>(b1)) &&
         IsUtf8Continuation(static_cast<char>(b2));
}

// Writes the 16 bytes at p to pOut as code units and returns how many of
// them, from the first on, are ASCII (the units past those are to be
// overwritten).
inline std::size_t CopyAsciiPrefix16(const unsigned char* p, char16_t* pOut) noexcept {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i zero = _mm_setzero_si128();
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut), _mm_unpacklo_epi8(bytes, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut + 8), _mm_unpackhi_epi8(bytes, zero));
  const unsigned nHigh = static_cast<unsigned>(_mm_movemask_epi8(bytes));
  return nHigh == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(nHigh));
#else
  std::size_t k = 0;
  while (k < 16 && p[k] < 0x80) pOut[k] = p[k], ++k;
  return k;
#endif
}

}  // namespace

bool AppendUtf8Decoded(std::string_view bytes, std::u16string& out, std::size_t* pBadOffset) {
  // Decoded into a small buffer, appended to the text a block at a time.
  char16_t units[4096];
  constexpr std::size_t kRoom = std::size(units) - 16;  // room for sixteen ASCII units or a surrogate pair
  std::size_t nUnits = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (nUnits > kRoom) {
      out.append(units, nUnits);
      nUnits = 0;
    }
    const unsigned char b0 = p[i];
    if (b0 < 0x80) {
      // Up to sixteen ASCII bytes at once: most of a technical text's
      // markup, names and numbers, and the spaces and signs between its
      // Japanese words.
      if (n - i >= 16) {
        const std::size_t k = CopyAsciiPrefix16(p + i, units + nUnits);
        nUnits += k;
        i += k;
        continue;
      }
      units[nUnits++] = b0;
      ++i;
      continue;
    }
    // A run of plain three-byte characters, without going round the loop.
    if (n - i >= 3 && IsPlainThreeByte(b0, p[i + 1], p[i + 2])) {
      do {
        units[nUnits++] = static_cast<char16_t>((p[i] & 0x0F) << 12 | (p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F));
        i += 3;
      } while (nUnits <= kRoom && n - i >= 3 && IsPlainThreeByte(p[i], p[i + 1], p[i + 2]));
      continue;
    }
    const SequenceRule rule = RuleForLead(b0);
    if (rule.nLength == 0 || FittingBytes(p + i, n - i, rule) < rule.nLength) {
      out.append(units, nUnits);
      if (pBadOffset) *pBadOffset = i;
      return false;
    }
    char32_t cp = b0 & (0x7F >> rule.nLength);
    for (std::size_t k = 1; k < rule.nLength; ++k) cp = (cp << 6) | (p[i + k] & 0x3F);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      units[nUnits++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      units[nUnits++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      units[nUnits++] = static_cast<char16_t>(cp);
    }
    i += rule.nLength;
  }
  out.append(units, nUnits);
  return true;
}

std::size_t WholeCharactersLength(std::string_view bytes) noexcept {
  // The last byte that starts a sequence, among the last four.
  std::size_t nLead = bytes.size();
  while (nLead > 0 && bytes.size() - nLead < 4 && IsUtf8Continuation(bytes[nLead - 1])) --nLead;
  if (nLead == 0 || bytes.size() - nLead >= 4) return bytes.size();  // no lead: nothing to wait for
  --nLead;
  const unsigned char b0 = static_cast<unsigned char>(bytes[nLead]);
  const std::size_t nLen = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 1;
  return bytes.size() - nLead >= nLen ? bytes.size() : nLead;
}

std::size_t BadSequenceLength(std::string_view bytes) noexcept {
  if (bytes.empty()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const SequenceRule rule = RuleForLead(p[0]);
  return rule.nLength == 0 ? 1 : FittingBytes(p, bytes.size(), rule);
}

std::optional<std::u16string> DecodeUtf8(std::string_view bytes, std::size_t* pBadOffset) {
  std::u16string out;
  out.reserve(bytes.size());  // never more code units than bytes
  if (!AppendUtf8Decoded(bytes, out, pBadOffset)) return std::nullopt;
  return out;
}

namespace {

class Utf8Decoder final : public StreamDecoder {
 public:
  explicit Utf8Decoder(bool bReplace) : StreamDecoder(bReplace) {}

  std::size_t Decode(std::string_view bytes, bool bLast, std::u16string& out, bool* pBad) override {
    const std::string_view whole = bLast ? bytes : bytes.substr(0, WholeCharactersLength(bytes));
    std::size_t nPos = 0;
    for (;;) {
      std::size_t nBad = 0;
      if (AppendUtf8Decoded(whole.substr(nPos), out, &nBad)) return whole.size();
      nPos += nBad;
      if (!m_bReplace) {
        *pBad = true;
        return nPos;
      }
      const std::size_t nLength = BadSequenceLength(whole.substr(nPos));
      out.push_back(u'\uFFFD');
      m_nReplaced += nLength;
      nPos += nLength;
    }
  }
};

}  // namespace

std::unique_ptr<StreamDecoder> MakeUtf8Decoder(bool bReplace) { return std::make_unique<Utf8Decoder>(bReplace); }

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

}  // namespace lexorin

namespace lexorin {

std::u16string DecodeUtf8Escaping(std::string_view bytes) {
  std::u16string text;
  for (std::size_t nBad = 0; !AppendUtf8Decoded(bytes, text, &nBad);) {
    const std::size_t nLength = BadSequenceLength(bytes.substr(nBad));
    for (std::size_t i = 0; i < nLength; ++i)
      text += static_cast<char16_t>(0xDC00 | static_cast<unsigned char>(bytes[nBad + i]));
    bytes.remove_prefix(nBad + nLength);
  }
  return text;
}

}  // namespace lexorin
