#include "text/legacy_decoding.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <string>

namespace lexorin {
namespace {

// The escape sequences of ISO-2022-JP (RFC 1468): ASCII, JIS X 0201 Roman,
// JIS C 6226-1978 and JIS X 0208-1983.
constexpr std::string_view kIso2022JpEscapes[] = {"\x1B(B", "\x1B(J", "\x1B$@", "\x1B$B"};
constexpr std::size_t kEscapeLength = 3;
static_assert(std::all_of(std::begin(kIso2022JpEscapes), std::end(kIso2022JpEscapes),
                          [](std::string_view esc) { return esc.size() == kEscapeLength; }),
              "CheckIso2022JpShape reads escape sequences of this length");

// How many bytes from p on make the EUC-JP character that p[0] starts, as
// far as they fit it (n bytes are there): ASCII alone, 8E and a half-width
// katakana byte, 8F and two JIS X 0212 bytes, or two JIS X 0208 bytes; at
// least 1.
std::size_t EucJpFittingBytes(const unsigned char* p, std::size_t n) noexcept {
  const std::size_t nLength = p[0] == 0x8F ? 3 : p[0] == 0x8E || (p[0] >= 0xA1 && p[0] <= 0xFE) ? 2 : 1;
  std::size_t k = 1;
  while (k < nLength && k < n && p[k] >= 0xA1 && p[k] <= (p[0] == 0x8E ? 0xDF : 0xFE)) ++k;
  return k;
}

// The converter writes code points in this machine's order: glibc's own
// wide form takes one step fewer than UTF-16 would, which doubles the speed.
#if defined(__GLIBC__)
constexpr const char* kWideForm = "WCHAR_T";
static_assert(sizeof(wchar_t) == sizeof(char32_t), "glibc's wide characters are UCS-4");
#else
constexpr const char* kWideForm = std::endian::native == std::endian::big ? "UTF-32BE" : "UTF-32LE";
#endif

// Appends code points as UTF-16.
void AppendCodePoints(std::u16string& out, const char32_t* p, std::size_t n) {
  const std::size_t nOld = out.size();
  out.resize(nOld + 2 * n);
  char16_t* pOut = out.data() + nOld;
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t cp = p[i];
    if (cp < 0x10000) {
      *pOut++ = static_cast<char16_t>(cp);
    } else {
      *pOut++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      *pOut++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  out.resize(static_cast<std::size_t>(pOut - out.data()));
}

}  // namespace

ShapeCheck CheckEucJpShape(std::string_view bytes) noexcept {
  const auto it = std::find_if(bytes.begin(), bytes.end(), [](char c) {
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x80 && b <= 0x9F && b != 0x8E && b != 0x8F;
  });
  return {static_cast<std::size_t>(it - bytes.begin()), false};
}

ShapeCheck CheckIso2022JpShape(std::string_view bytes) noexcept {
  for (std::size_t i = bytes.find('\x1B'); i != std::string_view::npos; i = bytes.find('\x1B', i + 1)) {
    const std::string_view rest = bytes.substr(i, kEscapeLength);
    const auto starts = [&](std::string_view esc) { return esc.starts_with(rest); };
    if (std::none_of(std::begin(kIso2022JpEscapes), std::end(kIso2022JpEscapes), starts)) return {i, false};
    if (rest.size() < kEscapeLength) return {i, true};
  }
  return {bytes.size(), false};
}

namespace {

class IconvDecoder final : public StreamDecoder {
 public:
  IconvDecoder(iconv_t cd, TextEncoding nEncoding, bool bReplace)
      : StreamDecoder(bReplace), m_cd(cd), m_nEncoding(nEncoding) {}
  ~IconvDecoder() override { ::iconv_close(m_cd); }
  IconvDecoder(const IconvDecoder&) = delete;
  IconvDecoder& operator=(const IconvDecoder&) = delete;

  std::size_t Decode(std::string_view bytes, bool bLast, std::u16string& out, bool* pBad) override {
    std::size_t nPos = 0;
    ShapeCheck shape = CheckShape(bytes, 0);
    for (;;) {
      int nErr = 0;
      nPos += Convert(bytes.substr(nPos, shape.nAt - nPos), out, &nErr);
      if (nErr == 0 && nPos == bytes.size()) return nPos;
      const bool bShapeFault = nErr == 0;  // the conversion stopped at shape.nAt
      // A character cut short by the end of the block waits for the next.
      const bool bCut = bShapeFault ? shape.bCut : nErr == EINVAL && shape.nAt == bytes.size();
      if (bCut && !bLast) return nPos;
      if (!m_bReplace) {
        *pBad = true;
        return nPos;
      }
      // An EUC-JP character is skipped whole, so that the next starts where
      // the structure says; anything else a byte at a time.
      const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + nPos;
      const std::size_t nSkip = m_nEncoding == TextEncoding::kEucJp && !bShapeFault
                                    ? EucJpFittingBytes(p, bytes.size() - nPos)
                                    : 1;
      out.push_back(u'\uFFFD');
      m_nReplaced += nSkip;
      nPos += nSkip;
      if (nPos > shape.nAt || bShapeFault) shape = CheckShape(bytes, nPos);
    }
  }

 private:
  ShapeCheck CheckShape(std::string_view bytes, std::size_t nFrom) const noexcept {
    ShapeCheck shape{bytes.size(), false};
    if (m_nEncoding == TextEncoding::kEucJp) shape = CheckEucJpShape(bytes.substr(nFrom));
    else if (m_nEncoding == TextEncoding::kIso2022Jp) shape = CheckIso2022JpShape(bytes.substr(nFrom));
    else return shape;
    shape.nAt += nFrom;
    return shape;
  }

  // Converts as much of in as the converter takes and appends it to out;
  // *pErr is 0, or EILSEQ or EINVAL for why it stopped. Returns the bytes taken.
  std::size_t Convert(std::string_view in, std::u16string& out, int* pErr) {
    char* pIn = const_cast<char*>(in.data());  // iconv's signature; it only reads
    std::size_t nInLeft = in.size();
    while (nInLeft > 0) {
      char* pOut = reinterpret_cast<char*>(m_wide);
      std::size_t nOutLeft = sizeof m_wide;
      const std::size_t r = ::iconv(m_cd, &pIn, &nInLeft, &pOut, &nOutLeft);
      const int nErr = r == static_cast<std::size_t>(-1) ? errno : 0;
      AppendCodePoints(out, m_wide, (sizeof m_wide - nOutLeft) / sizeof(char32_t));
      if (nErr == E2BIG || nErr == 0) continue;
      *pErr = nErr == EINVAL ? EINVAL : EILSEQ;
      break;
    }
    return in.size() - nInLeft;
  }

  iconv_t m_cd;
  const TextEncoding m_nEncoding;
  char32_t m_wide[8192];  // the converter's output, before it becomes UTF-16
};

}  // namespace

std::unique_ptr<StreamDecoder> MakeLegacyDecoder(TextEncoding nEncoding, bool bReplace) {
  const std::string strFrom(ConverterName(nEncoding));
  if (strFrom.empty()) return nullptr;
  const iconv_t cd = ::iconv_open(kWideForm, strFrom.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return std::make_unique<IconvDecoder>(cd, nEncoding, bReplace);
}

}  // namespace lexorin
