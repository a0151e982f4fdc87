// Reading one input (a file, or standard input for "-") into the engine;
// the messages for a failure are messages.h's.
#pragma once

#include <string>

#include "analysis/term_engine.h"
#include "glossary/standard_input.h"
#include "text/text_decoding.h"

namespace lexorin {

// Reads FILE, or standard input for "-" (through context.pStandardInput
// when given, standard_input.h), in the encoding options name or
// the one told from its bytes (text_decoding.h), and hands its text to the
// engine. A count file (count_file.h) is refused: it is no text. On
// failure returns false with a one-line message naming the input and the
// problem (and what to do, in context.wording's words); the engine then holds no text. *pNotice gets a line for
// standard error when the encoding was guessed or bytes were replaced, and
// is emptied otherwise. *pReport, when given, gets the reading's report
// (kOk for a count file, which *pbCountFile, when given, tells).
bool LoadInput(const std::string& strName, const TextReadOptions& options, CTermEngine& engine, std::string* pError,
               std::string* pNotice, TextReadReport* pReport = nullptr, bool* pbCountFile = nullptr,
               const InputContext& context = {});

}  // namespace lexorin
