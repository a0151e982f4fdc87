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
namespace {
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
}  // namespace

void AdviseHugePages(void* p, std::size_t nBytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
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

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(LEXORIN_OWN_ALLOCATOR)
namespace {
// Kept where the compiler cannot drop the allocation as unused.
void* volatile g_pHeapSpacer = nullptr;
}  // namespace
#endif

bool UseHugePageHeap() noexcept {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(LEXORIN_OWN_ALLOCATOR)
  constexpr int kTopPad = 256 << 20;
  constexpr std::size_t kProbe = std::size_t{1} << 20;
  // Threads of their own arenas would grow heaps that are not advised.
  if (::mallopt(M_ARENA_MAX, 1) == 0) return false;
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the largest the C library takes
  ::mallopt(M_TRIM_THRESHOLD, 2 * kTopPad);
  ::mallopt(M_TOP_PAD, kTopPad);
  // A block that does not fit the heap's free top grows the heap by it and
  // the pad. Writing the new top's header right past the block put a 4 KB
  // page into the huge page it falls in, which stays 4 KB pages then: the
  // advice starts at the next one.
  void* const pProbe = std::malloc(kProbe);
  const auto nProbe = reinterpret_cast<std::uintptr_t>(pProbe);
  const auto nBreak = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  const std::uintptr_t nFirstHuge = (nProbe + kProbe + 16 + kHugePage - 1) & ~(kHugePage - 1);
  // A block from anywhere but the heap below the break (a heap that could
  // not grow) leaves things as they are.
  const bool bInHeap = pProbe && nProbe < nFirstHuge && nFirstHuge < nBreak && nBreak - nProbe <= 2 * kTopPad;
  if (bInHeap) AdviseHugePages(reinterpret_cast<void*>(nFirstHuge), nBreak - nFirstHuge);
  std::free(pProbe);
  if (!bInHeap) return false;
  // Blocks are cut from the low end of the free top, where the probe was: a
  // block kept for good that ends right below the first advised huge page
  // makes the next big one (the text) start on it. A block's header sits
  // 16 bytes below its data, and its size is the request plus 8 rounded up
  // to 16; the address space it takes is never touched.
  g_pHeapSpacer = std::malloc(nFirstHuge - nProbe - 8);
  return true;
#else
  return false;
#endif
}

}  // namespace lexorin
