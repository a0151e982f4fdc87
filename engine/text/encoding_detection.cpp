/*
 * Turns the first bytes of an input into an ordered list of encodings to try; TextReader then
 * settles the matter by taking the first one that decodes cleanly. It looks for a mark first, asks
 * FirstCandidates when there is none, and comes to LegacyCandidates only after UTF-8 has failed.
 * No state is kept between calls.
 */
#include "text/encoding_detection.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "text/utf8_text.h"

namespace lexorin {
namespace {

constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", TextEncoding::kUtf8},
    {"\xFF\xFE", TextEncoding::kUtf16Le},
    {"\xFE\xFF", TextEncoding::kUtf16Be},
};

// The detector reads this much of the start: enough for its statistics.
constexpr std::size_t kDetectorSampleBytes = 64 * 1024;

struct Utf16Reading {
  TextEncoding nEncoding;
  bool bPlausible = true;
  std::size_t nAscii = 0;  // tab, line breaks and printable ASCII
  std::size_t nUnits = 0;
};

Utf16Reading ReadUtf16(std::string_view head, bool bBigEndian) {
  Utf16Reading r{bBigEndian ? TextEncoding::kUtf16Be : TextEncoding::kUtf16Le};
  const auto* p = reinterpret_cast<const unsigned char*>(head.data());
  r.nUnits = head.size() / 2;
  bool bPendingHigh = false;
  for (std::size_t i = 0; i < r.nUnits && r.bPlausible; ++i) {
    const unsigned u = bBigEndian ? p[2 * i] << 8 | p[2 * i + 1] : p[2 * i + 1] << 8 | p[2 * i];
    const bool bHigh = u >= 0xD800 && u <= 0xDBFF, bLow = u >= 0xDC00 && u <= 0xDFFF;
    // A low surrogate must follow a high one, and nothing else may: D83D DE00 passes, while D83D
    // 0041 stops the loop. A high surrogate in the last unit passes, since head may end inside a
    // pair.
    r.bPlausible = u != 0 && bPendingHigh == bLow;
    bPendingHigh = bHigh;
    if (u == 0x09 || u == 0x0A || u == 0x0D || (u >= 0x20 && u < 0x7F)) ++r.nAscii;
  }
  return r;
}

bool IsValidUtf8Start(std::string_view head) {
  std::u16string scratch;
  scratch.reserve(head.size());
  std::size_t nBad = 0;
  return AppendUtf8Decoded(head.substr(0, WholeCharactersLength(head)), scratch, &nBad);
}

}  // namespace

const ByteOrderMark* FindByteOrderMark(std::string_view head) noexcept {
  for (const ByteOrderMark& mark : kMarks)
    if (head.starts_with(mark.strBytes)) return &mark;
  return nullptr;
}

std::vector<TextEncoding> Utf16ByNulBytes(std::string_view head) {
  std::vector<TextEncoding> lst;
  // An ASCII unit has a zero high byte, so without a NUL both readings would count no ASCII and be
  // dropped anyway.
  if (head.find('\0') == std::string_view::npos) return lst;
  Utf16Reading readings[] = {ReadUtf16(head, false), ReadUtf16(head, true)};
  std::optional<bool> bValidUtf8;  // found once, and only if needed
  for (Utf16Reading& r : readings) {
    if (!r.bPlausible || r.nAscii == 0) continue;
    // "A\0B\0" read as little-endian has 2 ASCII units of 2 and stays, though its bytes are valid
    // UTF-8. A 100-byte UTF-8 text with one NUL has at most 1 of 50 and goes on to the check
    // below.
    if (2 * r.nAscii >= r.nUnits) continue;  // mostly ASCII: UTF-16 whatever else
    if (!bValidUtf8) bValidUtf8 = IsValidUtf8Start(head);
    if (*bValidUtf8) r.bPlausible = false;
  }
  // The swap may move a rejected reading to the front; the loop below still filters it out.
  if (readings[1].nAscii > readings[0].nAscii) std::swap(readings[0], readings[1]);
  for (const Utf16Reading& r : readings)
    if (r.bPlausible && r.nAscii > 0) lst.push_back(r.nEncoding);
  return lst;
}

bool LooksLikeIso2022Jp(std::string_view head) noexcept {
  const bool b7Bit = std::none_of(head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  return b7Bit && (head.find("\x1B$B") != std::string_view::npos || head.find("\x1B$@") != std::string_view::npos);
}

std::vector<TextEncoding> FirstCandidates(std::string_view head) {
  std::vector<TextEncoding> lst = Utf16ByNulBytes(head);
  // UTF-16 candidates stand alone: without UTF-8 in the list, TextReader never adds the legacy
  // encodings either.
  if (!lst.empty()) return lst;
  // Text with JIS escapes is not meant as UTF-8, however valid it would be.
  lst.push_back(LooksLikeIso2022Jp(head) ? TextEncoding::kIso2022Jp : TextEncoding::kUtf8);
  return lst;
}

std::array<TextEncoding, 2> LegacyCandidates(std::string_view head) {
  const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> detector(uchardet_new(),
                                                                                          uchardet_delete);
  std::optional<TextEncoding> nGuess;
  if (detector) {
    const std::string_view sample = head.substr(0, kDetectorSampleBytes);
    if (uchardet_handle_data(detector.get(), sample.data(), sample.size()) == 0) {
      uchardet_data_end(detector.get());
      if (const char* pszName = uchardet_get_charset(detector.get())) nGuess = FindEncoding(pszName);
    }
  }
  // A missing detector, a failed call or any other guess ends in the default order.
  if (nGuess == TextEncoding::kShiftJis) return {TextEncoding::kShiftJis, TextEncoding::kEucJp};
  return {TextEncoding::kEucJp, TextEncoding::kShiftJis};
}

}  // namespace lexorin
