#include "huge_pages.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <span>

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
extern "C" char end;  // the first address past the program's data (end(3))

namespace {
// Kept where the compiler cannot drop the allocation as unused.
void* volatile g_pHeapSpacer = nullptr;
// Whether UseHugePageHeap has set the process up.
std::atomic<bool> g_bHeapSetUp{false};
// glibc gives each arena of threads heaps of this size, aligned to it.
constexpr std::uintptr_t kThreadHeapSize = std::uintptr_t{64} << 20;
// The thread heaps set up so far, with the spacer each keeps for good: a
// heap is never given back then, and an address here always names the same
// heap. Threads past the last place go without.
struct ThreadHeap {
  std::uintptr_t nStart;
  void* pSpacer;
};
std::mutex g_threadHeapsLock;
std::array<ThreadHeap, 64> g_threadHeaps{};
std::size_t g_nThreadHeaps = 0;
}  // namespace
#endif

bool UseHugePageHeap() noexcept {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(LEXORIN_OWN_ALLOCATOR)
  constexpr int kTopPad = 256 << 20;
  constexpr std::size_t kProbe = std::size_t{1} << 20;
  if (::mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0) return false;  // the largest the C library takes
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
  g_bHeapSetUp.store(true, std::memory_order_relaxed);
  return true;
#else
  return false;
#endif
}

bool UseHugePagesOnThisThread() noexcept {
#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE) && !defined(LEXORIN_OWN_ALLOCATOR)
  if (!g_bHeapSetUp.load(std::memory_order_relaxed)) return false;
  // A small block shows which heap this thread's arena cuts from. The main
  // heap lies between the end of the program's data and the break.
  void* const pProbe = std::malloc(1);
  const auto nProbe = reinterpret_cast<std::uintptr_t>(pProbe);
  const auto nDataEnd = reinterpret_cast<std::uintptr_t>(&end);
  const auto nBreak = reinterpret_cast<std::uintptr_t>(::sbrk(0));
  const std::uintptr_t nHeap = nProbe & ~(kThreadHeapSize - 1);
  const std::uintptr_t nSecondHuge = nHeap + kHugePage;
  bool bSetUp = false;
  // Not the main heap (an arena shared with the main thread), and not a
  // heap already set up.
  if (pProbe && (nProbe < nDataEnd || nProbe >= nBreak)) {
    const std::lock_guard lock(g_threadHeapsLock);
    const auto known = std::span(g_threadHeaps).first(g_nThreadHeaps);
    const bool bKnown =
        std::any_of(known.begin(), known.end(), [nHeap](const ThreadHeap& h) { return h.nStart == nHeap; });
    if (!bKnown && g_nThreadHeaps < g_threadHeaps.size()) {
      ::madvise(reinterpret_cast<void*>(nHeap), kThreadHeapSize, MADV_HUGEPAGE);
      // The heap's first huge page already holds 4 KB pages (the arena's
      // records), and would fault in 4 KB pages for good: a block kept for
      // good takes the rest of it, never touched past its header.
      void* const pSpacer = nProbe + 64 < nSecondHuge ? std::malloc(nSecondHuge - nProbe - 64) : nullptr;
      g_threadHeaps[g_nThreadHeaps++] = {nHeap, pSpacer};
      bSetUp = true;
    }
  }
  std::free(pProbe);
  return bSetUp;
#else
  return false;
#endif
}

}  // namespace lexorin
