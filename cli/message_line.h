// Messages for standard error, one line each.
#pragma once

#include <string>
#include <string_view>

namespace lexorin::cli {

// "lexorin-cli: " and the message as one line, ended by LF. A control
// character in it (from an argument or a file name) is written as a \xHH
// escape, so that none breaks the line or reaches a terminal raw: C0
// controls, DEL, the C1 controls' UTF-8 form C2 80 to C2 9F, and every byte
// that is not part of a UTF-8 character (0x9B alone is a CSI on a terminal
// of 8-bit controls).
std::string MessageLine(std::string_view strMessage);

}  // namespace lexorin::cli
