// Reading the code units of a UTF-16LE file, past its mark, into a text and
// its working copy (work_copy.h).
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace lexorin {

// Reads up to nMax bytes, fewer only at the end of the file; -1 on a read error.
ssize_t ReadUpTo(int fd, void* pOut, std::size_t nMax);

// From this many bytes expected on, a file is read a block of kBlockBytes at
// a time while a second thread fills the working copy behind the reading;
// below it, the thread is not worth starting.
inline constexpr std::size_t kFillAlongBytes = std::size_t{1} << 20;
inline constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Reads the rest of the file as raw bytes straight into the storage of
// strSource, which ends up holding its whole code units (a final odd byte is
// dropped), and makes strWork its working copy. nExpected: the number of
// bytes the file is thought to hold still (its size less the mark, or 0 for
// a pipe); the storage grows if it holds more. false on a read error, with
// both texts in an unspecified state.
bool ReadCodeUnits(int fd, std::size_t nExpected, std::u16string& strSource, std::u16string& strWork);

}  // namespace lexorin
