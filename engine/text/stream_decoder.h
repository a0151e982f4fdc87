// The interface every decoder of the text-reading layer has: bytes in,
// UTF-16 code units out, a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lexorin {

// A character never needs more bytes than this to be told whole; the
// reading keeps at most this many bytes of a cut character for the next block.
inline constexpr std::size_t kMaxCarryBytes = 16;

class StreamDecoder {
 public:
  virtual ~StreamDecoder() = default;

  // Decodes the whole characters at the start of bytes, the input's next
  // bytes, and appends them to out. Returns how many bytes it took: all of
  // them, but for a character that the end of bytes cuts short, which waits
  // for the next block (at most kMaxCarryBytes), unless bLast says the input
  // ends there. At a byte that cannot be decoded it stops and sets *pBad,
  // having taken everything before that byte; when replacing, it appends
  // U+FFFD for the bad sequence instead, counts its bytes and goes on.
  virtual std::size_t Decode(std::string_view bytes, bool bLast, std::u16string& out, bool* pBad) = 0;

  // Bytes replaced by U+FFFD so far.
  std::uint64_t Replaced() const noexcept { return m_nReplaced; }

 protected:
  explicit StreamDecoder(bool bReplace) : m_bReplace(bReplace) {}
  const bool m_bReplace;
  std::uint64_t m_nReplaced = 0;
};

}  // namespace lexorin
