// lexorin-cli's exit statuses.
#pragma once

namespace lexorin::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the output cannot be written; kwic's TERM is not shown
inline constexpr int kExitUsage = 2;    // a usage error
inline constexpr int kExitInput = 2;    // the input cannot be read (every input, with several)
inline constexpr int kExitSkipped = 3;  // some of several inputs were skipped; the output holds the others

}  // namespace lexorin::cli
