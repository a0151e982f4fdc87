// Asking the processor to fetch memory that will be read soon, through the
// builtin GCC and Clang have for it.
#pragma once

namespace lexorin {

inline void PrefetchForRead(const void* p) noexcept { __builtin_prefetch(p); }

}  // namespace lexorin
