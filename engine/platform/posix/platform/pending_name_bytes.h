// How long a new file's name may be in the table of unfinished replacements:
// the system's longest name in a folder, which the POSIX writer records.
#pragma once

#include <cstddef>

#include <limits.h>

namespace lexorin::platform::detail {

constexpr std::size_t kPendingNameBytes = NAME_MAX + 1;

}  // namespace lexorin::platform::detail
