// What an open input holds where the system is POSIX: its descriptor.
#pragma once

#include <cstdint>

namespace lexorin::platform::detail {

struct InputFileState {
  int m_fd = -1;
  std::int64_t m_nModifiedNs = 0;  // the last change when opened
};

}  // namespace lexorin::platform::detail
