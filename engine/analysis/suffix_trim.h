// Suffix trimming of a text down to what no ending row removes.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexorin {

// How many code units calling CTermEngine::TrimSuffix until it returns 0
// removes from the end of an entry with this text.
std::size_t TrimmedEndingsLength(std::u16string_view text) noexcept;

}  // namespace lexorin
