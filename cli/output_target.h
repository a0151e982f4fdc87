// The check every command makes before it reads: its output is never one of
// its inputs, under any name.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "io/input_sources.h"

namespace lexorin::cli {

// Writes a warning to standard error for each file named twice.
void WarnReadTwice(const InputSources& sources);

// Whether strOutput ("-" for standard output) may be written: false, with
// the message on standard error, when it is one of the files (by any name).
// strInput names them ("the input file", "an input file") and strWhat what
// the command writes ("the export", "the counts"); strHint, if any, ends
// the message.
bool OutputIsNoInput(const std::string& strOutput, std::span<const platform::FileIdentity> files,
                     std::string_view strInput, std::string_view strWhat, std::string_view strHint = {});

}  // namespace lexorin::cli
