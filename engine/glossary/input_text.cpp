/*
 * Loads one input in three steps: read it, refuse it when the read failed or the decoded text is a
 * count file, then word a notice about how it was decoded. A path goes through the engine's own
 * loader, while "-" is taken from the caller's reader, which may already hold text peeked at
 * earlier. Both ways fill the same report, so the checks after them are shared.
 */
#include "glossary/input_text.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "glossary/count_file.h"
#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

std::string DisplayName(const std::string& strName) { return strName == "-" ? "standard input" : strName; }

std::string Notice(const std::string& strName, const TextReadReport& report, const InputWording& wording) {
  const std::string strEncoding(EncodingName(report.nEncoding));
  // Replaced bytes come before a guessed encoding, so one notice at most is given even when both
  // hold.
  if (report.nReplaced > 0)
    return DisplayName(strName) + ": " + std::to_string(report.nReplaced) + (report.nReplaced == 1 ? " byte" : " bytes") +
           " not valid " + strEncoding + " replaced by U+FFFD";
  if (report.bGuessed)
    return DisplayName(strName) + ": read as " + strEncoding + " (told from its bytes" +
           (wording.strEncoding.empty() ? "" : "; " + std::string(wording.strEncoding) + " names another") + ")";
  return {};
}

}  // namespace

bool LoadInput(const std::string& strName, const TextReadOptions& options, CTermEngine& engine, std::string* pError,
               std::string* pNotice, TextReadReport* pReport, bool* pbCountFile, const InputContext& context) {
  TextReadReport localReport;
  TextReadReport& report = pReport ? *pReport : localReport;
  if (pbCountFile) *pbCountFile = false;
  if (strName == "-") {
    // Emptied before the read: when standard input fails, SetText is skipped and no earlier text
    // may remain.
    engine.Reset();
    std::u16string strText = TakeStandardInput(context.pStandardInput, options, &report);
    if (report.nStatus == TextReadReport::kOk) engine.SetText(std::move(strText));
  } else {
    engine.LoadFile(strName, options, &report);
  }
  pNotice->clear();
  if (report.nStatus != TextReadReport::kOk) {
    *pError = ReadFailureMessage(strName, options, report, context.wording);
    return false;
  }
  // The test needs decoded text, so the engine already holds the count file here and must be
  // emptied again.
  if (IsCountFileText(engine.m_strSource)) {
    engine.Reset();
    if (pbCountFile) *pbCountFile = true;
    *pError = DisplayName(strName) + ": is a count file, not a text";
    if (!context.wording.strCountReaders.empty())
      *pError += "; " + std::string(context.wording.strCountReaders) + " read count files";
    return false;
  }
  *pNotice = Notice(strName, report, context.wording);
  return true;
}

}  // namespace lexorin
