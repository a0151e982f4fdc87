// The messages for inputs that could not be read, as every front end shows them.
#include <cstring>
#include <string>

#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

std::string DisplayName(const std::string& strName) { return strName == "-" ? "standard input" : strName; }

// Without a converter nothing was decoded, so there is no offset to give.
std::string BadByteText(const DecodeAttempt& attempt) {
  if (attempt.bNoConverter) return "no converter on this system";
  return "bad byte at offset " + std::to_string(attempt.nBadOffset);
}

}  // namespace

// Failures to open or read, the size limit and a changed file return from the switch; what remains
// is text that could not be decoded, worded by how many encodings were tried.
std::string ReadFailureMessage(const std::string& strName, const TextReadOptions& options, const TextReadReport& report,
                               const InputWording& wording) {
  const std::string strInput = DisplayName(strName);
  switch (report.nStatus) {
    case TextReadReport::kCannotOpen:
      return strInput + ": " + ToUtf8(kMsgCannotOpen) + " (" + std::strerror(report.nErrno) + ")";
    case TextReadReport::kReadError:
      return strInput + ": cannot read: " + std::strerror(report.nErrno) + " (after " +
             std::to_string(report.nReadOffset) + " bytes)";
    case TextReadReport::kTooLarge: return TooLargeMessage(strInput, report);
    case TextReadReport::kChanged: return ChangedMessage(strInput, report);
    default: break;
  }
  // The user named the encoding and it alone was tried, so the advice is to replace the bad bytes
  // rather than to name another.
  if (options.nEncoding != TextEncoding::kAuto && report.lstTried.size() == 1) {
    const DecodeAttempt& attempt = report.lstTried.front();
    std::string strLine =
        strInput + ": not valid " + std::string(EncodingName(attempt.nEncoding)) + " (" + BadByteText(attempt) + ")";
    // An empty wording means the front end has no such option, so the line ends without advice.
    if (!wording.strReplace.empty())
      strLine += "; " + std::string(wording.strReplace) + " reads it with such bytes replaced by U+FFFD";
    return strLine;
  }
  // Two attempts X and Y might give "X: bad byte at offset 12; Y: no converter on this system".
  std::string strTried;
  for (const DecodeAttempt& attempt : report.lstTried)
    strTried += (strTried.empty() ? "" : "; ") + std::string(EncodingName(attempt.nEncoding)) + ": " +
                BadByteText(attempt);
  return strInput + ": no encoding tried reads it cleanly (" + strTried + "); " +
         (wording.strEncoding.empty() ? "save it as UTF-8" : "name one with " + std::string(wording.strEncoding));
}

}  // namespace lexorin
