/*
 * Writes the text and judges success once, after the flush, where ferror also reveals an earlier
 * failed fwrite.
 */
#include "standard_output.h"

#include <cstdio>

#include "exit_status.h"

namespace lexorin::cli {

int WriteStandardOutput(const std::string& out) {
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::perror("lexorin-cli: cannot write output");
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace lexorin::cli
