// lexorin-decode: reads a file the way lexorin does and writes its code
// units out, to check the text-reading layer against other converters and
// to time it (bench/encodings.sh).
//
//   lexorin-decode [--encoding NAME] [--repeat N] FILE
//
// Standard output: the code units as UTF-16LE, without a mark. Standard
// error: one line, "ENCODING named|guessed|sure", and with --repeat N the
// median of N reads in MB/s of the file's bytes. Exit status 1 when the
// file is refused, 2 on a usage error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "text/text_decoding.h"

namespace {

int Usage() {
  std::fputs("usage: lexorin-decode [--encoding NAME] [--repeat N] FILE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  lexorin::TextReadOptions options;
  int nRepeat = 0;
  std::filesystem::path path;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--encoding" && i + 1 < argc) {
      const auto nEncoding = lexorin::FindEncoding(argv[++i]);
      if (!nEncoding) return Usage();
      options.nEncoding = *nEncoding;
    } else if (a == "--repeat" && i + 1 < argc) {
      nRepeat = std::max(1, std::atoi(argv[++i]));
    } else if (path.empty() && !a.starts_with("--")) {
      path = a;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();

  lexorin::TextReadReport report;
  const std::u16string text = lexorin::ReadTextFile(path, options, &report);
  if (report.nStatus != lexorin::TextReadReport::kOk) {
    std::fprintf(stderr, "refused (status %d)\n", static_cast<int>(report.nStatus));
    return 1;
  }
  std::string line(lexorin::EncodingName(report.nEncoding));
  line += options.nEncoding != lexorin::TextEncoding::kAuto ? " named" : report.bGuessed ? " guessed" : " sure";
  if (nRepeat > 0) {
    std::vector<double> seconds;
    for (int r = 0; r < nRepeat; ++r) {
      const auto t0 = std::chrono::steady_clock::now();
      const std::u16string again = lexorin::ReadTextFile(path, options, nullptr);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      if (again.size() != text.size()) return 1;
    }
    std::sort(seconds.begin(), seconds.end());
    const double nBytes = static_cast<double>(std::filesystem::file_size(path));
    line.append(" ").append(std::to_string(static_cast<int>(nBytes / seconds[seconds.size() / 2] / 1e6))).append(" MB/s");
  }
  std::fprintf(stderr, "%s\n", line.c_str());
  std::string bytes;
  bytes.reserve(2 * text.size());
  for (char16_t u : text) bytes += static_cast<char>(u & 0xFF), bytes += static_cast<char>(u >> 8);
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
