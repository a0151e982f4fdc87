#include "huge_pages.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

// Sanitizers bring allocators of their own, which mallopt does not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LEXORIN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(leak_sanitizer)
#define LEXORIN_OWN_ALLOCATOR 1
#endif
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

bool UseHugePageHeap() noexcept {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(LEXORIN_OWN_ALLOCATOR)
  constexpr int kTopPad = 256 << 20;
  // Threads of their own arenas would grow heaps that are not advised.
  if (::mallopt(M_ARENA_MAX, 1) == 0) return false;
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the C library takes
  ::mallopt(M_TRIM_THRESHOLD, 2 * kTopPad);
  ::mallopt(M_TOP_PAD, kTopPad);
  // Growing the heap once now makes its next 256 MB: advise all of them.
  void* const pBlock = std::malloc(1 << 20);
  const auto nBlock = reinterpret_cast<std::uintptr_t>(pBlock);
  const auto nBreak = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  // A block from anywhere but the heap below the break (a heap that could
  // not grow) leaves things as they are.
  const bool bInHeap = pBlock && nBlock < nBreak && nBreak - nBlock <= std::uintptr_t{2} * kTopPad;
  if (bInHeap) AdviseHugePages(pBlock, nBreak - nBlock);
  std::free(pBlock);
  return bInHeap;
#else
  return false;
#endif
}

}  // namespace lexorin
