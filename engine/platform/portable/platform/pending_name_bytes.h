// How long a new file's name may be in the table of unfinished replacements:
// the fallback records the whole path.
#pragma once

#include <cstddef>

namespace lexorin::platform::detail {

constexpr std::size_t kPendingNameBytes = 4096;

}  // namespace lexorin::platform::detail
