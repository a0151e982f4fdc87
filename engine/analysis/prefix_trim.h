// Prefix trimming of a text down to its first word that no beginning row
// removes.
#pragma once

#include <cstddef>
#include <string_view>

namespace lexorin {

// How many code units calling CTermEngine::TrimPrefix until it returns 0
// removes from the start of an entry with this text.
std::size_t TrimmedBeginningsLength(std::u16string_view text) noexcept;

}  // namespace lexorin
