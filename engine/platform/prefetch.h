// Asking the processor to fetch memory that will be read soon. GCC and Clang
// have a builtin for it; elsewhere, and with LEXORIN_PORTABLE, the hint is
// dropped, which changes no result.
#pragma once

namespace lexorin {

inline void PrefetchForRead(const void* p) noexcept {
#if defined(__GNUC__) && !defined(LEXORIN_PORTABLE)
  __builtin_prefetch(p);
#else
  static_cast<void>(p);
#endif
}

}  // namespace lexorin
