#include "own_thread.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace lexorin {

int CurrentCore() noexcept {
#if defined(__linux__)
  return ::sched_getcpu();
#else
  return -1;
#endif
}

void LetNewThreadRun() noexcept {
#if defined(__linux__)
  ::sched_yield();
#endif
}

void MoveOffCore(int nCore) noexcept {
#if defined(__linux__)
  if (nCore < 0 || nCore >= CPU_SETSIZE || ::sched_getcpu() != nCore) return;
  cpu_set_t allowed;
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t others = allowed;
  CPU_CLR(nCore, &others);
  if (CPU_COUNT(&others) == 0) return;
  // Leaving the core moves the thread now; the first mask comes back at
  // once, so that the system may place it anywhere later.
  if (::sched_setaffinity(0, sizeof others, &others) == 0) ::sched_setaffinity(0, sizeof allowed, &allowed);
#else
  (void)nCore;
#endif
}

}  // namespace lexorin
