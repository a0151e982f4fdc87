/*
 * Tests the standard streams with isatty, settles colouring from the option and the environment,
 * and keeps one status line on standard error that is overwritten in place. FileDone, Message and
 * Finish each take the mutex; Draw and Clear rely on their caller holding it. A message erases the
 * line before printing, then forces a redraw.
 */
#include "terminal.h"

#include <cstring>

#include <unistd.h>

#include <cstdio>

#include "message_line.h"

namespace lexorin::cli {

bool StandardOutputIsTerminal() { return ::isatty(STDOUT_FILENO) == 1; }
bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

// An explicit mode wins before anything else is looked at, so kAlways colours even a pipe. In auto
// mode a null TERM does not count as dumb.
bool WantsColour(ColorMode nMode, bool bTerminal, const char* pszNoColor, const char* pszTerm) {
  if (nMode != ColorMode::kAuto) return nMode == ColorMode::kAlways;
  const bool bNoColor = pszNoColor && *pszNoColor;
  const bool bDumb = pszTerm && std::strcmp(pszTerm, "dumb") == 0;
  return bTerminal && !bNoColor && !bDumb;
}

// Redrawn at most this often: a terminal write per file would cost more
// than a small file's analysis.
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

CProgressLine::CProgressLine(std::size_t nFiles, bool bShow)
    : m_nFiles(nFiles), m_bShow(bShow), m_tStart(std::chrono::steady_clock::now()), m_tDrawn(m_tStart) {}

CProgressLine::~CProgressLine() { Finish(); }

std::string CProgressLine::Text(std::size_t nDone, std::size_t nFiles, std::uint64_t nUnits, double dSeconds) {
  char buf[96];
  // 70,400,000 units in 2 seconds give 35.2; no elapsed time gives 0.0 instead of a division by
  // zero.
  const double dRate = dSeconds > 0 ? static_cast<double>(nUnits) / dSeconds / 1e6 : 0.0;
  std::snprintf(buf, sizeof buf, "%zu/%zu files, %.1f M code units/s", nDone, nFiles, dRate);
  return buf;
}

void CProgressLine::FileDone(std::uint64_t nUnits) {
  std::lock_guard lock(m_mtx);
  ++m_nDone;
  m_nUnits += nUnits;
  Draw(false);
}

void CProgressLine::Message(std::string_view strMessage) {
  std::lock_guard lock(m_mtx);
  Clear();
  std::fputs(MessageLine(strMessage).c_str(), stderr);
  Draw(true);
}

void CProgressLine::Finish() {
  std::lock_guard lock(m_mtx);
  Clear();
  // A later FileDone still counts but draws nothing, and a second Finish, such as the
  // destructor's, finds nothing to clear.
  m_bShow = false;
}

void CProgressLine::Draw(bool bForce) {
  if (!m_bShow) return;
  const auto tNow = std::chrono::steady_clock::now();
  // The first draw is not held back, since m_bDrawn is still false; a skipped call leaves its
  // counts for a later draw.
  if (!bForce && m_bDrawn && tNow - m_tDrawn < kRedrawEvery) return;
  m_tDrawn = tNow;
  const double dSeconds = std::chrono::duration<double>(tNow - m_tStart).count();
  std::fprintf(stderr, "\r%s\x1b[K", Text(m_nDone, m_nFiles, m_nUnits, dSeconds).c_str());
  std::fflush(stderr);
  m_bDrawn = true;
}

void CProgressLine::Clear() {
  if (!m_bDrawn) return;
  std::fputs("\r\x1b[K", stderr);
  std::fflush(stderr);
  m_bDrawn = false;
}

CorpusProgress ProgressThrough(CProgressLine& line, const std::string& strLabel) {
  CorpusProgress progress;
  progress.fileDone = [&line](std::uint64_t nUnits) { line.FileDone(nUnits); };
  progress.message = [&line, strLabel](std::string_view strLine) {
    line.Message(strLabel.empty() ? std::string(strLine) : strLabel + std::string(strLine));
  };
  return progress;
}

}  // namespace lexorin::cli
