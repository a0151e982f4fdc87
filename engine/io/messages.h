// Texts the front ends show for engine failures, kept in one place.
#pragma once

#include <string>
#include <string_view>

#include "analysis/term_engine.h"
#include "io/input_wording.h"
#include "text/text_decoding.h"

namespace lexorin {

inline constexpr std::u16string_view kMsgCannotOpen = u"ファイルが開けませんでした。";
inline constexpr std::u16string_view kCaptionLoadFailed = u"読み込み失敗";
inline constexpr std::u16string_view kMsgCannotWrite = u"can't write file.";

// The fixed message for a failed load: a file that cannot be opened, or
// that fails part-way through reading; empty for LOAD_OK and for the
// statuses whose message tells more (LOAD_UNDECODABLE names what was tried,
// TooLargeMessage and ChangedMessage below).
constexpr std::u16string_view LoadMessage(CTermEngine::LoadStatus nStatus) {
  switch (nStatus) {
    case CTermEngine::LOAD_CANNOT_OPEN:
    case CTermEngine::LOAD_READ_ERROR: return kMsgCannotOpen;
    default: return {};
  }
}

// The line for an input over the size limit (TextReadReport::kTooLarge),
// naming it strName: "in.txt: too large: 300000000 code units; the limit is
// 268435456", with "more than" where reading stopped at the limit, and bytes
// where the input was refused by its number of bytes.
inline std::string TooLargeMessage(std::string_view strName, const TextReadReport& report) {
  const std::string strUnit = report.bBytes ? " bytes" : " code units";
  const std::string strFound = report.nFound != 0 ? std::to_string(report.nFound) + strUnit
                                                  : "more than " + std::to_string(report.nLimit) + strUnit;
  return std::string(strName) + ": too large: " + strFound + "; the limit is " + std::to_string(report.nLimit) +
         (report.bBytes ? " bytes" : "");
}

// The line for a file that changed while it was read (TextReadReport::kChanged).
inline std::string ChangedMessage(std::string_view strName, const TextReadReport& report) {
  std::string strText = std::string(strName) + ": changed while it was read";
  if (report.nSizeBefore != report.nSizeAfter)
    strText += " (" + std::to_string(report.nSizeBefore) + " bytes when opened, " + std::to_string(report.nSizeAfter) +
               " after)";
  return strText + "; nothing was analysed";
}

// The one-line message for an input that could not be read (report's
// status is not kOk), naming it ("standard input" for "-"): why it could
// not be opened or read, each encoding tried and its first bad byte, the
// size limit it is over, and what the user can do in wording's words:
// name an encoding (or else save the input as UTF-8), replace bad bytes.
// read_messages.cpp.
std::string ReadFailureMessage(const std::string& strName, const TextReadOptions& options,
                               const TextReadReport& report, const InputWording& wording);

}  // namespace lexorin
