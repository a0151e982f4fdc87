// Standard input ("-"), read once and kept by its reader. A reader that
// must see what it holds before it knows how to read it (a count file or a
// text: ReadReference) peeks; LoadInput then takes the same text. A front
// end makes one for a run and hands it to every function that may read
// "-" (in an InputContext below); given none, they read standard input
// directly.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "io/input_wording.h"
#include "text/text_decoding.h"

namespace lexorin {

class StandardInput {
 public:
  // The text, read in options at the first call and kept; *pReport gets
  // the reading's report. Call it before the text is taken, on one thread.
  const std::u16string& Peek(const TextReadOptions& options, TextReadReport* pReport);
  // The kept text, or standard input read now in options; kept no longer.
  // Any thread.
  std::u16string Take(const TextReadOptions& options, TextReadReport* pReport);

 private:
  std::mutex m_mtx;
  std::optional<std::u16string> m_text;
  TextReadReport m_report;
};

// What a front end gives the functions that read its inputs (LoadInput,
// AnalyzeFiles, CountFiles, ReadCountInput, ReadReference): standard
// input, read once, and its words for their messages.
struct InputContext {
  StandardInput* pStandardInput = nullptr;  // "-" read through it; null: read directly
  InputWording wording;                     // none by default: no suggestions
};

// pStandardInput->Take, or standard input read directly when it is null.
std::u16string TakeStandardInput(StandardInput* pStandardInput, const TextReadOptions& options,
                                 TextReadReport* pReport);

}  // namespace lexorin
