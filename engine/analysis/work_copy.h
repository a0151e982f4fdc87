// The working copy of a text: the same code units with every CR and every LF
// as a space, so that positions agree and context lines hold no line break.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

namespace lexorin {

// Appends the working copy of units to work.
inline void AppendWorkCopy(std::u16string& work, std::u16string_view units) {
  // Through a small buffer: the source is read once and the copy written once.
  char16_t buffer[4096];
  for (std::size_t nPos = 0; nPos < units.size(); nPos += std::size(buffer)) {
    const std::size_t n = std::min(std::size(buffer), units.size() - nPos);
    const char16_t* pSource = units.data() + nPos;
    for (std::size_t k = 0; k < n; ++k) buffer[k] = pSource[k] == u'\r' || pSource[k] == u'\n' ? u' ' : pSource[k];
    work.append(buffer, n);
  }
}

}  // namespace lexorin
