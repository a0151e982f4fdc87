#include "message_line.h"

#include "text/utf8_text.h"

namespace lexorin::cli {

namespace {

void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// The length of the UTF-8 character at the start of bytes, or 0 when they
// do not start with one.
std::size_t CharacterLength(std::string_view bytes) {
  const auto c = static_cast<unsigned char>(bytes.front());
  const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  std::size_t nBad = 0;
  return n > 0 && n <= bytes.size() && DecodeUtf8(bytes.substr(0, n), &nBad) ? n : 0;
}

}  // namespace

std::string MessageLine(std::string_view strMessage) {
  std::string out = "lexorin-cli: ";
  for (std::size_t i = 0; i < strMessage.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(strMessage[i]);
    if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, c);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (const std::size_t n = CharacterLength(strMessage.substr(i)); n == 0) {
      AppendEscape(out, c);  // no character: a byte of a name that is not UTF-8
    } else if (c == 0xC2 && static_cast<unsigned char>(strMessage[i + 1]) < 0xA0) {
      AppendEscape(out, c);  // a C1 control
      AppendEscape(out, static_cast<unsigned char>(strMessage[++i]));
    } else {
      out.append(strMessage, i, n);
      i += n - 1;
    }
  }
  return out += '\n';
}

}  // namespace lexorin::cli
