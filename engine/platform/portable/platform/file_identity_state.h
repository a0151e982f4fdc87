// Which file a FileIdentity stands for with the standard library: its path,
// made canonical where it can be.
#pragma once

#include <filesystem>
#include <utility>

namespace lexorin::platform::detail {

struct FileIdentityState {
  explicit FileIdentityState(std::filesystem::path path) : m_path(std::move(path)) {}
  bool operator==(const FileIdentityState&) const = default;

  std::filesystem::path m_path;
};

}  // namespace lexorin::platform::detail
