#include "platform/huge_page_heap.h"

#include <cstdint>
#include <cstdlib>

// Sanitizers bring allocators of their own, which mallopt does not reach.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LEXORIN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define LEXORIN_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && defined(__linux__) && !defined(LEXORIN_PORTABLE) && !defined(LEXORIN_OWN_ALLOCATOR)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define LEXORIN_GLIBC_HEAP 1
#endif

namespace lexorin::cli {

bool UseHugePageHeap() noexcept {
#if defined(LEXORIN_GLIBC_HEAP) && defined(MADV_HUGEPAGE)
  constexpr int kStep = 256 << 20;
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  // Blocks up to 32 MB (the most mallopt takes) from the heap rather than
  // each mapped on its own; the heap grown by a step at a time and never
  // trimmed; one arena for every thread, so that their blocks are in the
  // heap too.
  if (::mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0) return false;
  ::mallopt(M_TRIM_THRESHOLD, 2 * kStep);
  ::mallopt(M_TOP_PAD, kStep);
  ::mallopt(M_ARENA_MAX, 1);
  // A first block grows the heap by a step; the whole huge pages of the
  // growth are advised. (volatile: the block must not be left out as unused.)
  const auto nBefore = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  void* volatile pFirst = std::malloc(1 << 20);
  std::free(pFirst);
  const auto nAfter = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  const std::uintptr_t nFirst = (nBefore + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t nEnd = nAfter & ~(kHugePage - 1);
  // A heap that could not grow leaves nothing to advise.
  return nFirst < nEnd && ::madvise(reinterpret_cast<void*>(nFirst), nEnd - nFirst, MADV_HUGEPAGE) == 0;
#else
  return false;
#endif
}

}  // namespace lexorin::cli
