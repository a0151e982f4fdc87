// The module's exceptions: lexorin.Error and its subclasses, raised from
// C++ as ModuleError with the kind that picks the class.
#pragma once

#include <stdexcept>
#include <string>

#include "glossary/standard_input.h"
#include "io/input_wording.h"
#include "text/text_decoding.h"

namespace lexorin::python {

enum class ErrorKind {
  kError,     // lexorin.Error
  kUsage,     // lexorin.UsageError: an argument the tool would refuse as a usage error
  kFile,      // lexorin.FileError: a file that cannot be opened or read, or changed while read
  kDecoding,  // lexorin.DecodingError: bytes no encoding tried reads cleanly
  kTooLarge,  // lexorin.TooLargeError: text past the size limit
  kNotShown,  // lexorin.NotShownError: a term that is not among the shown terms
  kCounts,    // lexorin.CountsError: a malformed count file, counts not made alike
};

class ModuleError : public std::runtime_error {
 public:
  ModuleError(ErrorKind nKind, const std::string& strMessage) : std::runtime_error(strMessage), m_nKind(nKind) {}
  ErrorKind Kind() const noexcept { return m_nKind; }

 private:
  ErrorKind m_nKind;
};

// What the engine's messages suggest: the tool's options, so that the
// module's errors read word for word as lexorin-cli's (its tests compare
// them). The module's own keywords would be "encoding=" and "replace=True".
inline constexpr InputWording kToolWording{"--encoding", "--replace", "--reference and merge"};
// Reading inputs: standard input directly ("-" is read once by a path
// list at most), messages in the tool's words.
inline constexpr InputContext kReading{nullptr, kToolWording};

// The error for an input that could not be read (report's status not kOk),
// with the tool's message naming it strName.
ModuleError ReadError(const std::string& strName, const TextReadOptions& options, const TextReadReport& report);

}  // namespace lexorin::python
