// What an output being written holds with the C library's streams: the
// stream, and the paths of a replacement.
#pragma once

#include <cstdio>
#include <filesystem>

namespace lexorin::platform::detail {

struct OutputFileState {
  std::FILE* m_pStream = nullptr;
  std::filesystem::path m_temp;    // a replacement's new file
  std::filesystem::path m_target;  // the file it replaces
  int m_nSlot = -1;                // where RemoveUnfinishedOutputs finds m_temp
};

}  // namespace lexorin::platform::detail
