// The files a command reads, told apart by what they are rather than by
// their names: so that no output is ever written over one of them, and a
// file named twice (by two paths, a link, a hard link or standard input)
// is noticed.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_writing.h"

namespace lexorin {

struct InputSources {
  // The regular files behind the names, each once. Names that are no
  // regular file (a FIFO, a device, a missing file) have none.
  std::vector<platform::FileIdentity> lstFiles;
  // For each name of a file named before: that name and the first one.
  std::vector<std::pair<std::string, std::string>> lstTwice;
};

// "-" stands for standard input.
InputSources IdentifyInputs(std::span<const std::string> lstNames);

// The line that warns of a file read twice.
std::string ReadTwiceText(const std::pair<std::string, std::string>& twice);

}  // namespace lexorin
