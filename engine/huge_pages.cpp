#include "huge_pages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace lexorin {

void AdviseHugePages(void* p, std::size_t nBytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto nStart = reinterpret_cast<std::uintptr_t>(p);
  if (!p || nBytes < kHugePage || nStart > UINTPTR_MAX - nBytes) return;
  const std::uintptr_t nFirst = (nStart + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t nEnd = (nStart + nBytes) & ~(kHugePage - 1);
  // Failure (no huge page support, the mode set to "never") changes nothing.
  if (nFirst < nEnd) ::madvise(reinterpret_cast<void*>(nFirst), nEnd - nFirst, MADV_HUGEPAGE);
#else
  (void)p;
  (void)nBytes;
#endif
}

}  // namespace lexorin
