// Backing large buffers with transparent huge pages.
#pragma once

#include <cstddef>

namespace lexorin {

// Asks the system to back the whole 2 MB pages inside [p, p + nBytes) with
// transparent huge pages. Filling a fresh buffer of tens of megabytes costs
// one page fault per 4 KB page otherwise, and faults are slow on virtual
// machines. Call it right after reserving the buffer and before writing to
// it. Only advice: harmless on any range (a small or unaligned one holds no
// whole huge page and is left alone), and a no-op where the system has no
// such advice or refuses it.
void AdviseHugePages(void* p, std::size_t nBytes) noexcept;

// Sets up this process's C library allocator for analyses of long texts:
// blocks below 32 MB from the heap, the heap grown in steps of 256 MB that
// are advised as huge pages and kept when freed. Every first touch of a 4 KB page is a page fault, which on virtual
// machines costs microseconds; an analysis touches tens of megabytes of
// fresh memory, most of it in small blocks (entry texts, occurrence lists)
// that no per-buffer advice reaches. Meant for a program's main, before
// anything big is allocated: it changes how the whole process allocates, so
// the engine never calls it itself. Only where the allocator is glibc's and
// no sanitizer has replaced it; elsewhere it does nothing. true when the
// heap was set up and advised.
bool UseHugePageHeap() noexcept;

// For a thread that allocates much, once UseHugePageHeap has set the
// process up: advises huge pages for the heap of the thread's own arena
// (glibc gives threads arenas of their own, so that threads allocating at
// the same time do not wait on one lock). Call it first thing in the
// thread. true when it set a heap up; false when there was nothing to do
// (the process not set up, an arena shared with the main thread, a heap
// set up before, another C library).
bool UseHugePagesOnThisThread() noexcept;

// Reserves room for at least nCount elements in a string or vector and
// advises huge pages for its storage.
template <typename Container>
void ReserveHugePages(Container& c, std::size_t nCount) {
  c.reserve(nCount);
  AdviseHugePages(c.data(), c.capacity() * sizeof(*c.data()));
}

}  // namespace lexorin
