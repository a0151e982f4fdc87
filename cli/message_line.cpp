#include "message_line.h"

namespace lexorin::cli {

namespace {

void AppendEscape(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

}  // namespace

std::string MessageLine(std::string_view strMessage) {
  std::string out = "lexorin-cli: ";
  for (std::size_t i = 0; i < strMessage.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(strMessage[i]);
    const bool bC1 = c == 0xC2 && i + 1 < strMessage.size() && static_cast<unsigned char>(strMessage[i + 1]) < 0xA0 &&
                     static_cast<unsigned char>(strMessage[i + 1]) >= 0x80;
    if (c < 0x20 || c == 0x7F) {
      AppendEscape(out, c);
    } else if (bC1) {
      AppendEscape(out, c);
      AppendEscape(out, static_cast<unsigned char>(strMessage[++i]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out += '\n';
}

}  // namespace lexorin::cli
