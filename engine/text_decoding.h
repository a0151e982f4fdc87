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
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text_encodings.h"

namespace lexorin {

struct TextReadOptions {
  TextEncoding nEncoding = TextEncoding::kAuto;
  // With a named encoding: each byte sequence it cannot decode becomes
  // U+FFFD (and is counted) instead of refusing the file. Ignored for kAuto.
  bool bReplace = false;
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
