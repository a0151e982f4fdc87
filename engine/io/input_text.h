// Reading one input (a file, or standard input for "-") into the engine,
// with the one-line messages the front ends show for it.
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

// The one-line message for an input that could not be read (report's
// status is not kOk), naming it.
std::string ReadFailureMessage(const std::string& strName, const TextReadOptions& options,
                               const TextReadReport& report);

}  // namespace lexorin
