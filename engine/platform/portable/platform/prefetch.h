// Asking the processor to fetch memory that will be read soon: with
// LEXORIN_PORTABLE the hint is dropped, which changes no result.
#pragma once

namespace lexorin {

inline void PrefetchForRead(const void* p) noexcept { static_cast<void>(p); }

}  // namespace lexorin
