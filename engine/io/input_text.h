// Reading one input (a file, or standard input for "-") into the engine;
// the messages for a failure are messages.h's.
#pragma once

#include <string>

#include "analysis/term_engine.h"
#include "text/text_decoding.h"

namespace lexorin {

// Reads FILE, or standard input for "-", in the encoding options name or
// the one told from its bytes (text_decoding.h), and hands its text to the
// engine. On failure returns false with a one-line message naming the input
// and the problem; the engine then holds no text. *pNotice gets a line for
// standard error when the encoding was guessed or bytes were replaced, and
// is emptied otherwise.
bool LoadInput(const std::string& strName, const TextReadOptions& options, CTermEngine& engine, std::string* pError,
               std::string* pNotice);

}  // namespace lexorin
