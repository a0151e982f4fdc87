// Running a piece of work on a thread of its own.
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

#include "huge_pages.h"

namespace lexorin {

// Starts fn() on a thread of its own and returns the future of its result.
// The thread first sets its allocator arena up for huge pages, as the main
// heap is (UseHugePagesOnThisThread). Where no thread can be had (a process
// or system limit), fn runs on the calling thread instead, when the result
// is asked for.
template <class Fn>
std::future<std::invoke_result_t<Fn&>> StartOnOwnThread(Fn fn) {
  try {
    return std::async(std::launch::async, [fn]() mutable {
      UseHugePagesOnThisThread();
      return fn();
    });
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(fn));
  }
}

// Runs first() on this thread and second() on a thread of its own, and
// returns when both are done.
template <class First, class Second>
void RunSideBySide(First first, Second second) {
  std::future<void> other = StartOnOwnThread([&second] { second(); });
  first();
  other.get();
}

// Runs fn(0, nSplit) and fn(nSplit, n) side by side.
template <class Fn>
void RunInTwoParts(std::size_t nSplit, std::size_t n, Fn fn) {
  RunSideBySide([&fn, nSplit] { fn(0, nSplit); }, [&fn, nSplit, n] { fn(nSplit, n); });
}

// Runs fn(nBegin, nEnd) over [0, n) in two halves side by side; or, when
// bTwoThreads is false (work too small for a thread), fn(0, n) here.
template <class Fn>
void RunInTwoHalves(std::size_t n, Fn fn, bool bTwoThreads = true) {
  if (bTwoThreads) {
    RunInTwoParts(n / 2, n, fn);
  } else {
    fn(0, n);
  }
}

}  // namespace lexorin
