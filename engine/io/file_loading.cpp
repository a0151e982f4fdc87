// Loading a text file into the engine.
#include <utility>

#include "analysis/term_engine.h"
#include "text/text_decoding.h"

namespace lexorin {

CTermEngine::LoadStatus CTermEngine::LoadFile(const std::filesystem::path& path) {
  return LoadFile(path, TextReadOptions(), nullptr);
}

CTermEngine::LoadStatus CTermEngine::LoadFile(const std::filesystem::path& path, const TextReadOptions& options,
                                              TextReadReport* pReport) {
  Reset();  // a failed load leaves an engine without text or entries
  TextReadReport report;
  // Read into a local report, since the status is needed below even when pReport is null.
  std::u16string strText = ReadTextFile(path, options, &report);
  LoadStatus nStatus = LOAD_OK;
  // A status added to TextReadReport needs a case here: an unmatched one would leave LOAD_OK and
  // its text would be stored.
  switch (report.nStatus) {
    case TextReadReport::kOk: break;
    case TextReadReport::kCannotOpen: nStatus = LOAD_CANNOT_OPEN; break;
    case TextReadReport::kReadError: nStatus = LOAD_READ_ERROR; break;
    case TextReadReport::kUndecodable: nStatus = LOAD_UNDECODABLE; break;
    case TextReadReport::kTooLarge: nStatus = LOAD_TOO_LARGE; break;
    case TextReadReport::kChanged: nStatus = LOAD_CHANGED; break;
  }
  if (nStatus == LOAD_OK) {
    m_strSource = std::move(strText);
    FillWorkCopy();
  }
  // Moved out last, after the switch has read it, and on failure too, so the caller can word the
  // reason.
  if (pReport) *pReport = std::move(report);
  return nStatus;
}

}  // namespace lexorin
