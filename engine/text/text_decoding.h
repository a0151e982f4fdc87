// Reading text files in the encodings people have, for every front end:
// UTF-8 (with or without its mark), UTF-16LE and UTF-16BE (with a mark, or
// told by their NUL bytes), Shift_JIS (CP932), EUC-JP and ISO-2022-JP.
// Without a named encoding it is told from the bytes (encoding_detection.h
// lists the rules); a file no candidate decodes cleanly is refused with
// each candidate's first bad byte, never read with bytes lost or altered.
//
// A UTF-16LE file with the mark FF FE is read as it always was: every
// two-byte unit after the mark as it stands (lone surrogates kept), a final
// odd byte dropped. Every other UTF-16 input is checked.
//
// The input is read once, a block at a time, and read again from its start
// only when a candidate failed; a pipe or a device is read whole first.
//
// An input may hold at most kMaxTextUnits code units of text, and at most
// four bytes for each (MaxInputBytes); reading stops right after either
// limit, and a file whose size is past the byte limit is refused before
// anything is read. A file that changes while it is read is refused too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/text_encodings.h"

namespace lexorin {

// The most code units of text an input may give: the text pane's limit,
// which keeps every position and offset far within the engine's 32-bit ones.
inline constexpr std::uint64_t kMaxTextUnits = std::uint64_t{1} << 28;

// The most bytes an input may have, for a limit of nMaxUnits code units:
// four bytes for each, and a byte-order mark. No encoding read here takes
// more for real text (UTF-8 and EUC-JP take at most three bytes a code unit;
// only ISO-2022-JP that switches its character set around every single
// character takes more).
constexpr std::uint64_t MaxInputBytes(std::uint64_t nMaxUnits) noexcept { return 4 * nMaxUnits + 4; }

struct TextReadOptions {
  TextEncoding nEncoding = TextEncoding::kAuto;
  // With a named encoding: each byte sequence it cannot decode becomes
  // U+FFFD (and is counted) instead of refusing the file. Ignored for kAuto.
  bool bReplace = false;
  // The most code units the text may have (see kMaxTextUnits).
  std::uint64_t nMaxUnits = kMaxTextUnits;
};

// One encoding a refused input was tried in.
struct DecodeAttempt {
  TextEncoding nEncoding = TextEncoding::kAuto;
  std::uint64_t nBadOffset = 0;  // of its first bad byte, from the input's first byte
  bool bNoConverter = false;     // the system has no converter for it: not tried
};

struct TextReadReport {
  enum Status {
    kOk,
    kCannotOpen,    // missing, a folder, no access (nErrno)
    kReadError,     // reading failed part-way (nErrno, nReadOffset)
    kUndecodable,   // no candidate decodes it cleanly (lstTried)
    kTooLarge,      // over the size limit (nFound, nLimit, bBytes)
    kChanged,       // the file changed while it was read (nSizeBefore, nSizeAfter)
  };
  Status nStatus = kOk;
  TextEncoding nEncoding = TextEncoding::kAuto;  // kOk: the encoding it was read in
  // kOk: the encoding was told from the content, with nothing to go by but
  // statistics and structure (no mark, no named encoding, not UTF-8).
  bool bGuessed = false;
  std::uint64_t nReplaced = 0;        // kOk: bytes replaced by U+FFFD
  std::vector<DecodeAttempt> lstTried;  // kUndecodable: in the order tried
  int nErrno = 0;
  std::uint64_t nReadOffset = 0;      // kReadError: the bytes read before it failed
  // kTooLarge: the input's size and the limit it is over, in code units of
  // text or (bBytes) in bytes of input; nFound is 0 when reading stopped
  // right after the limit, before the whole size was known.
  std::uint64_t nFound = 0;
  std::uint64_t nLimit = 0;
  bool bBytes = false;
  // kChanged: the file's size when it was opened and once it was read.
  std::uint64_t nSizeBefore = 0;
  std::uint64_t nSizeAfter = 0;
};

// Reads the file at path whole and returns its text; on failure an empty
// text, with why in *pReport.
std::u16string ReadTextFile(const std::filesystem::path& path, const TextReadOptions& options,
                            TextReadReport* pReport);

// The same for this process's standard input.
std::u16string ReadStandardInput(const TextReadOptions& options, TextReadReport* pReport);

// The same decoding of bytes in memory. nBlockBytes, when not 0, decodes
// them in blocks of that size, as a file is read (for tests of block edges).
std::u16string DecodeText(std::string_view bytes, const TextReadOptions& options, TextReadReport* pReport,
                          std::size_t nBlockBytes = 0);

}  // namespace lexorin
