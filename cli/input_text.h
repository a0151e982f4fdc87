// Reading the command-line tool's input into the engine.
#pragma once

#include <string>

#include "term_engine.h"

namespace lexorin::cli {

// Reads FILE, or standard input for "-", and hands its text to the engine.
// Accepted: UTF-16LE after the mark FF FE, or UTF-8 (a UTF-8 mark is
// skipped). Files go through CTermEngine::LoadFile first, so a file that
// cannot be opened gets the engine's message. On failure returns false with
// a one-line message naming the input and the problem; the engine then holds
// no text.
bool LoadInput(const std::string& strName, CTermEngine& engine, std::string* pError);

}  // namespace lexorin::cli
