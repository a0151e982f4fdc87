// Text shown to a person with its control characters made visible: the
// tool's kwic lines and the window's concordance never put a raw control
// character in front of anyone.
#pragma once

#include <string>
#include <string_view>

namespace lexorin {

// C0 controls and DEL become their Unicode control pictures (TAB as U+2409,
// ESC as U+241B, ...), C1 controls U+FFFD; every other code unit stays. One
// code unit for one, so positions in the text stay valid.
constexpr char16_t VisibleCodeUnit(char16_t u) noexcept {
  if (u < 0x20) return static_cast<char16_t>(0x2400 + u);  // ␀ .. ␟
  if (u == 0x7F) return u'\u2421';                         // ␡
  if (u >= 0x80 && u < 0xA0) return u'\uFFFD';
  return u;
}

// Appends text to out with every code unit made visible.
inline void AppendVisible(std::u16string& out, std::u16string_view text) {
  out.reserve(out.size() + text.size());
  for (const char16_t u : text) out += VisibleCodeUnit(u);
}

}  // namespace lexorin
