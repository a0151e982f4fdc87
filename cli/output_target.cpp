#include "output_target.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "io/export_file.h"
#include "message_line.h"
#include "io/messages.h"
#include "text/utf8_text.h"

namespace lexorin::cli {

void WarnReadTwice(const InputSources& sources) {
  for (const auto& twice : sources.lstTwice) std::cerr << MessageLine("warning: " + ReadTwiceText(twice));
}

bool OutputIsNoInput(const std::string& strOutput, std::span<const platform::FileIdentity> files,
                     std::string_view strInput, std::string_view strWhat, std::string_view strHint) {
  bool bOnto = false;
  if (strOutput == "-") {
    // A shell has emptied a file opened with > already; one opened with >>
    // would grow while it is read. Either way nothing more is done to it.
    const std::optional<platform::FileIdentity> out = platform::FileIdentity::OfStandardOutput();
    bOnto = out && std::find(files.begin(), files.end(), *out) != files.end();
  } else {
    bOnto = NamesOneOf(strOutput, files);
  }
  if (!bOnto) return true;
  std::cerr << MessageLine(ToUtf8(kMsgCannotWrite) + ' ' +
                           OntoSourceText(strOutput == "-" ? "standard output" : strOutput, strInput, strWhat) +
                           std::string(strHint));
  return false;
}

}  // namespace lexorin::cli
