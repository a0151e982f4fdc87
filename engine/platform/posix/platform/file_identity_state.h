// Which file a FileIdentity stands for where the system is POSIX: its device
// and inode.
#pragma once

#include <cstdint>

namespace lexorin::platform::detail {

struct FileIdentityState {
  FileIdentityState(std::uint64_t nDevice, std::uint64_t nInode) : m_nDevice(nDevice), m_nInode(nInode) {}
  bool operator==(const FileIdentityState&) const = default;

  std::uint64_t m_nDevice = 0;
  std::uint64_t m_nInode = 0;
};

}  // namespace lexorin::platform::detail
