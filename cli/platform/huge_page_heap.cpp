#include "platform/huge_page_heap.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// Sanitizers bring allocators of their own, which neither the tunable nor
// mallopt reaches.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LEXORIN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define LEXORIN_OWN_ALLOCATOR 1
#endif
#endif

#if defined(__GLIBC__) && defined(__linux__) && !defined(LEXORIN_PORTABLE) && !defined(LEXORIN_OWN_ALLOCATOR)
#include <malloc.h>
#include <unistd.h>
#define LEXORIN_GLIBC_HEAP 1
#endif

namespace lexorin::cli {

void UseHugePageHeap(std::uintmax_t nLargestInputBytes, char** argv) {
#if defined(LEXORIN_GLIBC_HEAP)
  // Below this the faults cost less than starting again.
  constexpr std::uintmax_t kLargeInputBytes = std::uintmax_t{4} << 20;
  if (nLargestInputBytes < kLargeInputBytes) return;
  // A tunable the user set, to whatever value, is left as it is.
  static constexpr char kTunable[] = "glibc.malloc.hugetlb";
  const char* pszTunables = std::getenv("GLIBC_TUNABLES");
  if (!pszTunables || !std::strstr(pszTunables, kTunable)) {
    std::string strTunables = pszTunables && *pszTunables ? std::string(pszTunables) + ":" : std::string();
    strTunables += kTunable;
    strTunables += "=1";
    if (::setenv("GLIBC_TUNABLES", strTunables.c_str(), 1) == 0) ::execv("/proc/self/exe", argv);
  }
  constexpr int kStep = 256 << 20;
  ::mallopt(M_MMAP_THRESHOLD, 32 << 20);  // the most mallopt takes
  ::mallopt(M_TRIM_THRESHOLD, 2 * kStep);
  ::mallopt(M_TOP_PAD, kStep);
#else
  static_cast<void>(nLargestInputBytes);
  static_cast<void>(argv);
#endif
}

}  // namespace lexorin::cli
