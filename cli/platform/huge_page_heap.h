// lexorin-cli's heap for one large analysis: its memory faulted in 2 MB at
// a time.
//
// Every first touch of a 4 KB page is a page fault, and one analysis of a
// long text fills tens of megabytes, most of it in small blocks (entry
// texts, occurrence lists) allocated by several threads at once. Where
// faults are slow, on virtual machines above all, they cost as much as the
// analysis itself. With glibc the documented tunable glibc.malloc.hugetlb=1
// backs the heaps of every thread with transparent huge pages; it is read
// only when a program starts, so the program starts itself again, once,
// with it in its environment. mallopt then takes blocks below 32 MB from
// those heaps, grown in steps of 256 MB and never trimmed.
//
// It changes how the whole process allocates: only a short-lived batch
// program calls it, and only before an analysis of a large input file. The
// engine never does, nor does the desktop program (its memory would grow in
// 2 MB steps and never shrink). Elsewhere than glibc on Linux, under a
// sanitizer's allocator, with LEXORIN_PORTABLE, for standard input and for
// inputs whose largest file is below a few megabytes, it does nothing (with
// several files, the largest one decides: one analysis at a time per
// thread, each as large as its file).
#pragma once

#include <cstdint>

namespace lexorin::cli {

// Call before anything is read or written: it may replace the process with
// a new start of the same program (execv with argv), which then returns
// from it. A failed start changes nothing.
// nLargestInputBytes: the size of the largest input file (0 for standard
// input).
void UseHugePageHeap(std::uintmax_t nLargestInputBytes, char** argv);

}  // namespace lexorin::cli
