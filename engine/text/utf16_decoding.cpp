#include "text/utf16_decoding.h"

namespace lexorin {
namespace {

inline bool IsHighSurrogate(char16_t u) noexcept { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char16_t u) noexcept { return u >= 0xDC00 && u <= 0xDFFF; }

class Utf16Decoder final : public StreamDecoder {
 public:
  Utf16Decoder(bool bBigEndian, bool bReplace) : StreamDecoder(bReplace), m_nFirstShift(bBigEndian ? 8 : 0) {}

  std::size_t Decode(std::string_view bytes, bool bLast, std::u16string& out, bool* pBad) override {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t nUnits = bytes.size() / 2;
    const std::size_t nOld = out.size();
    out.resize(nOld + nUnits + 1);  // room for every unit and a U+FFFD for an odd byte
    char16_t* pOut = out.data() + nOld;
    std::size_t i = 0;
    for (; i < nUnits; ++i) {
      const char16_t u = UnitAt(p, i);
      if (u < 0xD800 || u > 0xDFFF) {
        *pOut++ = u;
        continue;
      }
      if (IsHighSurrogate(u) && i + 1 < nUnits && IsLowSurrogate(UnitAt(p, i + 1))) {
        *pOut++ = u;
        *pOut++ = UnitAt(p, ++i);
        continue;
      }
      // A high surrogate at the end of the block may find its pair in the next.
      if (IsHighSurrogate(u) && i + 1 == nUnits && !bLast) break;
      if (!m_bReplace) {
        *pBad = true;
        break;
      }
      *pOut++ = u'\uFFFD';
      m_nReplaced += 2;
    }
    std::size_t nTaken = 2 * i;
    if (i == nUnits && bLast && bytes.size() % 2 != 0) {
      if (m_bReplace) {
        *pOut++ = u'\uFFFD';
        ++m_nReplaced;
        ++nTaken;
      } else {
        *pBad = true;  // a final odd byte
      }
    }
    out.resize(static_cast<std::size_t>(pOut - out.data()));
    return nTaken;
  }

 private:
  char16_t UnitAt(const unsigned char* p, std::size_t i) const noexcept {
    return static_cast<char16_t>(p[2 * i] << m_nFirstShift | p[2 * i + 1] << (8 - m_nFirstShift));
  }

  const int m_nFirstShift;  // of a unit's first byte: 0 little-endian, 8 big-endian
};

}  // namespace

std::unique_ptr<StreamDecoder> MakeUtf16Decoder(bool bBigEndian, bool bReplace) {
  return std::make_unique<Utf16Decoder>(bBigEndian, bReplace);
}

}  // namespace lexorin
