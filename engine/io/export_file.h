// Writing export text to a file or to standard output, identically for every
// front end. How a target is written (a regular file replaced whole once the
// new text is complete, a device or a FIFO written in place, links followed)
// is platform/file_writing.h's.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_writing.h"

namespace lexorin {

// The forms an export file can take.
enum class ExportEncoding {
  kUtf16Le,  // the mark FF FE, then every code unit low byte first
  kUtf8,     // UTF-8 without a mark (a lone surrogate written as U+FFFD)
  kUtf8Bom,  // the same after the mark EF BB BF, which spreadsheet programs look for
};

struct WriteResult {
  enum Status {
    kWritten,
    kOntoSource,  // the target is the file the text was read from: nothing written
    kFailed,      // the system refused (strError says why); a replaced file stays as it was
  };
  Status nStatus = kWritten;
  std::string strError;  // one line that names the target and the reason
  // The step that failed and the system's reason, for a front end that
  // words the reason itself; whether a replaced target was left as it was.
  platform::WriteFailure failure;
  bool bReplacing = false;
  explicit operator bool() const noexcept { return nStatus == kWritten; }
};

// Writes text in the form nEncoding names to path. The files the text was
// made from (sources) are refused as a target before anything is made or
// written.
WriteResult WriteExportFile(const std::filesystem::path& path, std::u16string_view text,
                            ExportEncoding nEncoding = ExportEncoding::kUtf16Le,
                            std::span<const platform::FileIdentity> sources = {});

// The same bytes to this process's standard output.
WriteResult WriteExportToStandardOutput(std::u16string_view text, ExportEncoding nEncoding);

// Bytes written as they stand (a count file, a glossary in UTF-8), in the
// same way.
WriteResult WriteBytesFile(const std::filesystem::path& path, std::string_view bytes,
                           std::span<const platform::FileIdentity> sources = {});
WriteResult WriteBytesToStandardOutput(std::string_view bytes);

// The line that refuses strTarget as the file the text was read from (what
// WriteExportFile says for kOntoSource), for a front end that looks first.
// A command with several inputs names them (strInput, "an input file") and
// what it writes (strOutput, "the counts").
std::string OntoSourceText(const std::string& strTarget, std::string_view strInput = "the input file",
                           std::string_view strOutput = "the export");

// Whether path names one of the files (links followed), for a front end
// that looks before it reads.
bool NamesOneOf(const std::filesystem::path& path, std::span<const platform::FileIdentity> files);

}  // namespace lexorin
