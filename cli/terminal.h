// What lexorin-cli does because a stream is a terminal, in one place:
// whether standard output and standard error are terminals, whether kwic
// colours its terms, and the progress line of a long run over many files,
// on standard error while it is a terminal (files done and code units
// analysed per second).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include "glossary/corpus_analysis.h"

namespace lexorin::cli {

enum class ColorMode { kAuto, kAlways, kNever };  // --color

bool StandardOutputIsTerminal();
bool StandardErrorIsTerminal();

// Whether the terms are shown in red: --color always or never, else (auto)
// on a terminal that is not "dumb" when NO_COLOR is unset or empty.
// pszNoColor and pszTerm are the environment's values, or null.
bool WantsColour(ColorMode nMode, bool bTerminal, const char* pszNoColor, const char* pszTerm);


class CProgressLine {
 public:
  // bShow: whether to draw the line (standard error is a terminal).
  CProgressLine(std::size_t nFiles, bool bShow);
  ~CProgressLine();
  CProgressLine(const CProgressLine&) = delete;
  CProgressLine& operator=(const CProgressLine&) = delete;

  // A file is done, nUnits code units long. Any thread.
  void FileDone(std::uint64_t nUnits);
  // Writes a message line (MessageLine's form) to standard error, above the
  // progress line. Any thread.
  void Message(std::string_view strMessage);
  // Clears the line for good.
  void Finish();

  // The line's text: "12/1800 files, 35.2 M code units/s".
  static std::string Text(std::size_t nDone, std::size_t nFiles, std::uint64_t nUnits, double dSeconds);

 private:
  void Draw(bool bForce);
  void Clear();

  std::mutex m_mtx;
  const std::size_t m_nFiles;
  bool m_bShow;
  bool m_bDrawn = false;
  std::size_t m_nDone = 0;
  std::uint64_t m_nUnits = 0;
  std::chrono::steady_clock::time_point m_tStart, m_tDrawn;
};

// The engine's progress callbacks drawn on line (which must outlive them);
// strLabel starts each message (the option that named the files).
CorpusProgress ProgressThrough(CProgressLine& line, const std::string& strLabel = {});

}  // namespace lexorin::cli
