// Writing export text to a file, identically for every front end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexorin {

// Writes the mark FF FE and then every code unit of text, low byte first.
// The bytes go to a temporary file beside the target, which then replaces
// the target, so a failure part-way never leaves a truncated file in place
// of an existing one. On failure returns false with a reason in *pError.
bool WriteExportFile(const std::filesystem::path& path, std::u16string_view text, std::string* pError);

}  // namespace lexorin
