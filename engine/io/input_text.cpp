/*
 * Reads one named input into the engine and words what the user should hear about it. Standard
 * input is read here and handed over with SetText, while a file goes through the engine's own
 * LoadFile; both fill the same report, which decides between error and notice.
 */
#include "io/input_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

std::string DisplayName(const std::string& strName) { return strName == "-" ? "standard input" : strName; }

// Replaced bytes take precedence over a guessed encoding, so there is at most one line.
std::string Notice(const std::string& strName, const TextReadReport& report) {
  const std::string strEncoding(EncodingName(report.nEncoding));
  if (report.nReplaced > 0)
    return DisplayName(strName) + ": " + std::to_string(report.nReplaced) + (report.nReplaced == 1 ? " byte" : " bytes") +
           " not valid " + strEncoding + " replaced by U+FFFD";
  if (report.bGuessed) return DisplayName(strName) + ": read as " + strEncoding + " (told from its bytes; --encoding names another)";
  return {};
}

}  // namespace

bool LoadInput(const std::string& strName, const TextReadOptions& options, CTermEngine& engine, std::string* pError,
               std::string* pNotice) {
  TextReadReport report;
  if (strName == "-") {
    // Emptied before reading, so a failed read leaves no earlier text behind; LoadFile does this
    // itself.
    engine.Reset();
    std::u16string strText = ReadStandardInput(options, &report);
    if (report.nStatus == TextReadReport::kOk) engine.SetText(std::move(strText));
  } else {
    engine.LoadFile(strName, options, &report);
  }
  pNotice->clear();
  if (report.nStatus != TextReadReport::kOk) {
    *pError = ReadFailureMessage(strName, options, report);
    return false;
  }
  *pNotice = Notice(strName, report);
  return true;
}

}  // namespace lexorin
