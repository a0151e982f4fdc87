// Prefix trimming of one entry down to its first word that no beginning
// row removes.
#pragma once

#include <cstddef>
#include <string_view>

#include "term_entry.h"

namespace lexorin {

// How many code units calling CTermEngine::TrimPrefix until it returns 0
// removes from the start of an entry with this text.
std::size_t TrimmedBeginningsLength(std::u16string_view text) noexcept;

// Does what calling CTermEngine::TrimPrefix on the entry until it returns 0
// does, with one erase at the end instead of one per call: linear in the
// text, however many beginnings are stacked at its start (a long run of
// ・ would otherwise cost a move of the whole text per code unit). Returns
// the number of code units removed. Throws std::invalid_argument, with the
// text already cut, when the entry has no occurrence to move.
int TrimAllPrefixes(CTermEntry& entry);

}  // namespace lexorin
