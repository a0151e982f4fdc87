// What an open input holds with the C library's streams: the stream, and the
// path and time of the last change for ChangedSinceOpen.
#pragma once

#include <cstdio>
#include <filesystem>

namespace lexorin::platform::detail {

struct InputFileState {
  std::FILE* m_pStream = nullptr;
  std::filesystem::path m_path;  // for ChangedSinceOpen
  std::filesystem::file_time_type m_modified{};
};

}  // namespace lexorin::platform::detail
