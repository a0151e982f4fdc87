// Decoding a UTF-8 file a block at a time, without holding its bytes whole.
#pragma once

#include <cstddef>
#include <string>

namespace lexorin::cli {

// The block read at a time: small enough to stay in the core's own cache
// between reading and decoding.
inline constexpr std::size_t kUtf8ReadBlockBytes = std::size_t{256} << 10;

// What reading a file as UTF-8 gave.
struct Utf8FileText {
  enum Status {
    kOk,           // text holds the whole decoded text
    kBadSequence,  // nBadOffset: the file offset of the first bad sequence
    kReadError,    // nErrno: why
  };
  Status status = kOk;
  std::u16string text;
  std::size_t nBadOffset = 0;
  int nErrno = 0;
};

// Decodes the UTF-8 text of the open file fd from byte nBegin to the end of
// the file, reading it with pread a block at a time into a small buffer, so
// that the bytes go from the system's cache to the decoder without a copy of
// the whole file in between. nSize: the file's size; from
// kTwoThreadDecodeBytes (utf8.h) on, its second half is read and decoded on
// a thread of its own. The file is read as it is: to its end, whatever size
// it was said to have. Decoding and bad offsets are those of DecodeUtf8.
Utf8FileText DecodeUtf8File(int fd, std::size_t nBegin, std::size_t nSize);

}  // namespace lexorin::cli
