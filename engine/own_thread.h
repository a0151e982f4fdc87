// Running a piece of work on a thread of its own.
#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace lexorin {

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

}  // namespace lexorin
