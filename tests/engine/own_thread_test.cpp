#include <gtest/gtest.h>

#include <sched.h>

#include <stdexcept>
#include <thread>

#include "own_thread.h"

namespace lexorin::test {
namespace {

bool SameMask(const cpu_set_t& a, const cpu_set_t& b) { return CPU_EQUAL(&a, &b); }

// Moving off a core only moves the thread: it may run on every core it
// could before, however the call went (a mask left narrowed would keep
// every helper thread off its starter's core for good).
TEST(OwnThread, MovingOffACoreKeepsTheThreadsCores) {
  cpu_set_t before;
  ASSERT_EQ(::sched_getaffinity(0, sizeof before, &before), 0);
  for (const int nCore : {CurrentCore(), -1, CPU_SETSIZE, CurrentCore() + 1}) {
    MoveOffCore(nCore);
    cpu_set_t after;
    ASSERT_EQ(::sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(SameMask(before, after)) << "core " << nCore;
  }
  // A thread allowed a single core stays on it.
  std::thread([] {
    const int nCore = CurrentCore();
    if (nCore < 0) return;  // cores not told apart: nothing to move
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(nCore, &one);
    ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
    MoveOffCore(CurrentCore());
    cpu_set_t after;
    ASSERT_EQ(::sched_getaffinity(0, sizeof after, &after), 0);
    EXPECT_TRUE(SameMask(one, after));
  }).join();
}

TEST(OwnThread, ResultsAndExceptionsComeBack) {
  EXPECT_EQ(StartOnOwnThread([] { return 42; }).get(), 42);
  auto failing = StartOnOwnThread([]() -> int { throw std::runtime_error("no"); });
  EXPECT_THROW(failing.get(), std::runtime_error);
  int nFirst = 0, nSecond = 0;
  RunSideBySide([&] { nFirst = 1; }, [&] { nSecond = 2; });
  EXPECT_EQ(nFirst + nSecond, 3);
}

}  // namespace
}  // namespace lexorin::test
