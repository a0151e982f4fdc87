// Writing export text to a file, identically for every front end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexorin {

// The forms an export file can take.
enum class ExportEncoding {
  kUtf16Le,  // the mark FF FE, then every code unit low byte first
  kUtf8,     // UTF-8 without a mark (a lone surrogate written as U+FFFD)
  kUtf8Bom,  // the same after the mark EF BB BF, which spreadsheet programs look for
};

// Writes text in the form nEncoding names.
// The bytes go to a temporary file beside the target, which then replaces
// the target, so a failure part-way never leaves a truncated file in place
// of an existing one. On failure returns false with a reason in *pError.
bool WriteExportFile(const std::filesystem::path& path, std::u16string_view text, ExportEncoding nEncoding,
                     std::string* pError);
// UTF-16LE with the mark FF FE, the desktop program's form.
inline bool WriteExportFile(const std::filesystem::path& path, std::u16string_view text, std::string* pError) {
  return WriteExportFile(path, text, ExportEncoding::kUtf16Le, pError);
}

}  // namespace lexorin
