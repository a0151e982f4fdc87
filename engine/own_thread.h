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

// Runs fn(0, nSplit) and fn(nSplit, n), the second on a thread of its own,
// and returns when both are done.
template <class Fn>
void RunInTwoParts(std::size_t nSplit, std::size_t n, Fn fn) {
  std::future<void> second = StartOnOwnThread([&fn, nSplit, n] { fn(nSplit, n); });
  fn(0, nSplit);
  second.get();
}

// Runs fn(nBegin, nEnd) over [0, n) in two halves, the second on a thread
// of its own, and returns when both are done.
template <class Fn>
void RunInTwoHalves(std::size_t n, Fn fn) {
  RunInTwoParts(n / 2, n, fn);
}

}  // namespace lexorin
