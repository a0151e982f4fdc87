// Why writing a file failed, as OutputFile reports it.
#pragma once

#include <filesystem>

namespace lexorin::platform {

// Why writing failed: the step, and the system's reason where there is one.
struct WriteFailure {
  enum Step {
    kNone,
    kOpen,        // the target cannot be opened for writing (nErrno, as a shell's > reports it)
    kOntoSource,  // the target is the file the text was read from
    kNoFolder,    // the folder that holds the target cannot be found
    kCreate,      // no new file can be made in that folder (nErrno, folder)
    kWrite,       // writing failed part-way (nErrno)
    kChanged,     // another program replaced or removed the target meanwhile
    kReplace,     // the new file cannot take the target's place (nErrno)
  };
  Step nStep = kNone;
  int nErrno = 0;
  std::filesystem::path folder;  // kCreate: the folder the new file was to be made in
};

}  // namespace lexorin::platform
