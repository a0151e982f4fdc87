// Where the engine runs work on threads of its own. Standard C++ only: the
// work is shared out as it goes (text_pieces.h), so it needs nothing from
// the system beyond what std::async gives, and LEXORIN_PORTABLE changes
// nothing here.
#pragma once

#include <cstddef>
#include <future>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace lexorin {

// How many threads can run at once; 1 when the system does not say.
inline std::size_t ProcessorCount() noexcept {
  const unsigned nCount = std::thread::hardware_concurrency();
  return nCount == 0 ? 1 : nCount;
}

// Starts fn() on a thread of its own and returns the future of its result.
// Where no thread can be had (a process or system limit), fn runs on the
// calling thread instead, when the result is asked for.
template <class Fn>
std::future<std::invoke_result_t<Fn&>> StartOnOwnThread(Fn fn) {
  try {
    return std::async(std::launch::async, fn);
  } catch (const std::system_error&) {
    return std::async(std::launch::deferred, std::move(fn));
  }
}

// Runs first() on this thread and second() on a thread of its own, and
// returns when both are done (one after the other where no thread can be had).
template <class First, class Second>
void RunSideBySide(First first, Second second) {
  std::future<void> other = StartOnOwnThread([&second] { second(); });
  first();
  other.get();
}

}  // namespace lexorin
