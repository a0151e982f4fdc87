// Running a piece of work on a thread of its own.
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

#include "huge_pages.h"

namespace lexorin {

// Getting a new thread going at once while its starter keeps working.
// Some systems (virtual machines among them) queue a new thread on its
// starter's busy core and move it to an idle one only milliseconds later.
// The starter lets the new thread run first (LetNewThreadRun), and the new
// thread moves itself off the starter's core (MoveOffCore) before it works.
// Both are no-ops where the system cannot tell cores apart.
int CurrentCore() noexcept;  // -1 when unknown
void LetNewThreadRun() noexcept;
void MoveOffCore(int nCore) noexcept;

// Starts fn() on a thread of its own and returns the future of its result.
// The thread first moves off this thread's core and sets its allocator
// arena up for huge pages, as the main heap is (UseHugePagesOnThisThread).
// Where no thread can be had (a process or system limit), fn runs on the
// calling thread instead, when the result is asked for.
template <class Fn>
std::future<std::invoke_result_t<Fn&>> StartOnOwnThread(Fn fn) {
  const int nStarterCore = CurrentCore();
  try {
    auto result = std::async(std::launch::async, [fn, nStarterCore]() mutable {
      MoveOffCore(nStarterCore);
      UseHugePagesOnThisThread();
      return fn();
    });
    LetNewThreadRun();
    return result;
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
