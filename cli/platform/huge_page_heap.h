// lexorin-cli's heap: the memory of one analysis, faulted in 2 MB at a time.
//
// Every first touch of a 4 KB page is a page fault, and one analysis fills
// tens of megabytes, most of it in small blocks (entry texts, occurrence
// lists). Where faults are slow, on virtual machines above all, they cost
// as much as the analysis itself. UseHugePageHeap sets the C library's
// allocator up to take every block below 32 MB, of every thread, from one
// heap that grows in steps of 256 MB advised as transparent huge pages.
//
// It changes how the whole process allocates: only a short-lived batch
// program calls it, first thing in main. The engine never does, nor does the
// desktop program (its memory would grow in 2 MB steps and never shrink).
// Only with glibc on Linux, and not under a sanitizer's allocator; elsewhere,
// and with LEXORIN_PORTABLE, it does nothing and returns false.
#pragma once

namespace lexorin::cli {

// true when the heap was set up and advised.
bool UseHugePageHeap() noexcept;

}  // namespace lexorin::cli
