// How a front end names what its user can do about an input, for the
// engine's messages that suggest it.
#pragma once

#include <string_view>

namespace lexorin {

// Each front end gives its own words (lexorin-cli its options); the engine
// knows none. An empty name: the front end offers no such thing for the
// input, and the suggestion is left out of the message.
struct InputWording {
  std::string_view strEncoding;      // names the encoding to read an input in ("--encoding")
  std::string_view strReplace;       // reads bytes not valid in it as U+FFFD ("--replace")
  std::string_view strCountReaders;  // what reads count files ("--reference and merge")
};

}  // namespace lexorin
