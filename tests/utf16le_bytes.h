// The bytes of UTF-16 text, for tests that write input files.
#pragma once

#include <string>
#include <string_view>

namespace lexorin::test {

// Each code unit as two bytes, low byte first; no byte-order mark.
inline std::string Utf16LeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t u : text) bytes += static_cast<char>(u & 0xFF), bytes += static_cast<char>(u >> 8);
  return bytes;
}

// The same, high byte first.
inline std::string Utf16BeBytes(std::u16string_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 2);
  for (char16_t u : text) bytes += static_cast<char>(u >> 8), bytes += static_cast<char>(u & 0xFF);
  return bytes;
}

}  // namespace lexorin::test
