// What an output being written holds where the system is POSIX: descriptors
// of the new file and of the folder that holds it.
#pragma once

#include <optional>
#include <string>

#include "platform/file_identity.h"

namespace lexorin::platform::detail {

struct OutputFileState {
  int m_fd = -1;
  int m_nFolder = -1;                    // a replacement's folder
  std::string m_strTemp;                 // the new file's name in it
  std::string m_strName;                 // the target's name in it
  std::optional<FileIdentity> m_target;  // the file being replaced; none for a new one
  int m_nSlot = -1;                      // where RemoveUnfinishedOutputs finds m_strTemp
};

}  // namespace lexorin::platform::detail
