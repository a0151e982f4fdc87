// Which file a name stands for: a device and inode (POSIX), or a path (the
// standard library's fallback, LEXORIN_PORTABLE), kept in the
// file_identity_state.h of posix/ or portable/ that CMake puts on the
// include path.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_identity_state.h"

namespace lexorin::platform {

// Which file a name stands for, to tell two names of one file apart from two
// files. Only regular files have one here.
class FileIdentity : private detail::FileIdentityState {
 public:
  using FileIdentityState::FileIdentityState;

  // The regular file path names (links followed), or nullopt.
  static std::optional<FileIdentity> Of(const std::filesystem::path& path);
  // The regular file standard input reads from, or nullopt.
  static std::optional<FileIdentity> OfStandardInput();
  // The regular file standard output writes to, or nullopt.
  static std::optional<FileIdentity> OfStandardOutput();
  bool operator==(const FileIdentity&) const = default;
  // Any fixed order, to find a file named twice among many.
  bool operator<(const FileIdentity& other) const noexcept;

  // Whether path names this file, by any name: a link or a hard link too
  // (the fallback asks the file system; its identities compare names only,
  // so among many files it does not find a hard link's other name).
  bool IsNamedBy(const std::filesystem::path& path) const;
};

}  // namespace lexorin::platform
