// Writing a file so that nothing of the user's is lost: the one place that
// makes the system calls for it. POSIX calls (file_writing_posix.cpp), or the
// C library's streams and std::filesystem where LEXORIN_PORTABLE is set
// (file_writing_portable.cpp says what that fallback leaves out); what an
// output holds differs with them, in the output_file_state.h of posix/ or
// portable/ that CMake puts on the include path.
//
// The target decides how it is written:
// - a regular file, or nothing yet, gets a new file in the folder that really
//   holds it, which replaces it whole only once complete; a replaced file
//   keeps its mode and, where the process may set them, its owner and group;
// - anything else that exists (a device, a FIFO, a terminal) is written in
//   place, as a shell's > writes it.
// The target is opened through the system as a shell opens it: links are
// followed with the kernel's protections, a dangling link is followed to the
// file it names, and a target the process may not write is refused with the
// system's reason. A file with several hard links is replaced like any
// other: the name written takes the new text, the other names keep the old.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/file_identity.h"
#include "platform/output_file_state.h"
#include "platform/write_failure.h"

namespace lexorin::platform {

// One output being written. Destroying it before Commit removes the new file
// of a replacement, leaving the target as it was. Not copyable.
class OutputFile : private detail::OutputFileState {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Opens path as the header describes. Refuses (kOntoSource) a path that
  // names one of sources, the files the output is made from, before
  // anything is made or written.
  bool Open(const std::filesystem::path& path, std::span<const FileIdentity> sources, WriteFailure* pFailure);
  // This process's standard output, written in place and not closed.
  static OutputFile StandardOutput();

  // Appends n bytes; false when the system refuses them.
  bool Write(const void* p, std::size_t n, WriteFailure* pFailure);
  // Finishes the output: a replacement is flushed to the disk and takes the
  // target's place; an output written in place is closed. false when that
  // fails, a replaced target then being left as it was.
  bool Commit(WriteFailure* pFailure);

  // Whether the target is being replaced (rather than written in place).
  bool Replaces() const noexcept { return m_bReplace; }

 private:
  void Discard() noexcept;

  bool m_bOwned = false;
  bool m_bReplace = false;
};

// Removes the new files of every replacement not yet finished, leaving the
// targets as they were. Async-signal-safe, for a program's own signal
// handlers.
void RemoveUnfinishedOutputs() noexcept;

// Installs handlers of SIGINT, SIGTERM, SIGHUP and SIGQUIT that call
// RemoveUnfinishedOutputs and then end the process as the signal would have
// (a signal the process was started ignoring stays ignored), and ignores
// SIGXFSZ, so that a write past the file-size limit fails with EFBIG like
// any other write error: reported, the new file removed. For a program's
// main: the library installs no handlers by itself.
void RemoveUnfinishedOutputsOnSignals();

}  // namespace lexorin::platform
