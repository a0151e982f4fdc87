// Reading a file, or standard input, as bytes: the one place that makes the
// system calls for it. POSIX descriptors (file_reading_posix.cpp), or the C
// library's streams where LEXORIN_PORTABLE is set (file_reading_portable.cpp);
// what an open input holds differs with them, in the input_file_state.h of
// posix/ or portable/ that CMake puts on the include path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "platform/input_file_state.h"

namespace lexorin::platform {

// What one read gave: nBytes bytes, fewer than asked for only at the end of
// the input; nErrno is 0, or the system's reason when reading failed.
struct ReadResult {
  std::size_t nBytes = 0;
  int nErrno = 0;
};

// An input open for reading, closed with the object. Not copyable.
class InputFile : private detail::InputFileState {
 public:
  InputFile() = default;
  ~InputFile();
  InputFile(InputFile&& other) noexcept;
  InputFile& operator=(InputFile&& other) noexcept;
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Opens path for reading. A folder is refused with EISDIR. false with the
  // reason in *pErrno.
  bool Open(const std::filesystem::path& path, int* pErrno);
  // This process's standard input, which the object does not close.
  static InputFile StandardInput();

  // Reads up to nMax bytes into p, fewer only at the end of the input.
  ReadResult Read(void* p, std::size_t nMax);
  // Whether ReadAt works: a regular file, where the system reads at a given
  // place (not with the C library's streams, which have one position).
  bool CanReadAt() const noexcept;
  // Reads up to nMax bytes at nOffset, fewer only at the end, leaving the
  // position Read goes on from alone; several threads may do so at once.
  ReadResult ReadAt(void* p, std::size_t nMax, std::uint64_t nOffset);
  // Whether the input can be read again from its start: a regular file (a
  // pipe or a terminal cannot).
  bool CanRewind() const noexcept { return m_bRegular; }
  // Goes back to the start of a regular file; false with errno otherwise.
  bool Rewind(int* pErrno);
  // The size of a regular file when it was opened (for standard input, what
  // is left of it from the place it reads at), 0 for anything else. A file
  // may still grow or shrink while it is read.
  std::uint64_t SizeHint() const noexcept { return m_nSize; }
  // Whether a regular file opened by Open has changed since: another size or
  // another time of its last change. *pSizeNow gets its size now.
  bool ChangedSinceOpen(std::uint64_t* pSizeNow) const;

 private:
  void Close() noexcept;

  bool m_bOwned = false;
  bool m_bRegular = false;
  std::uint64_t m_nSize = 0;
};

}  // namespace lexorin::platform
