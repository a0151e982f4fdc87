// The benchmark corpus that bench/corpus.sh builds outside the repository:
// where it is, and its texts, read once per process.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace lexorin::bench {

// $LEXORIN_CORPUS, else $HOME/.cache/lexorin-corpus (the default of corpus.sh).
inline std::filesystem::path CorpusDir() {
  if (const char* dir = std::getenv("LEXORIN_CORPUS"); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".cache" / "lexorin-corpus";
}

// The UTF-16 file of a slice: "100k", "1m", "10m" or "full".
inline std::filesystem::path CorpusFile(const std::string& strSlice) { return CorpusDir() / (strSlice + ".utf16.txt"); }

// The text of a slice without its mark, or nullopt when the file is missing
// or is not UTF-16LE with the mark.
inline const std::optional<std::u16string>& CorpusText(const std::string& strSlice) {
  static std::map<std::string, std::optional<std::u16string>> cache;
  auto it = cache.find(strSlice);
  if (it != cache.end()) return it->second;
  std::optional<std::u16string> text;
  std::ifstream in(CorpusFile(strSlice), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in && bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    text.emplace((bytes.size() - 2) / 2, u'\0');
    for (std::size_t i = 0; i < text->size(); ++i)
      (*text)[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 + 2 * i]) |
                                         (static_cast<unsigned char>(bytes[3 + 2 * i]) << 8));
  }
  return cache.emplace(strSlice, std::move(text)).first->second;
}

// The text of a slice; when it is absent, marks the benchmark skipped with a
// message that says how to build the corpus, and returns nullptr.
inline const std::u16string* CorpusTextOrSkip(benchmark::State& state, const std::string& strSlice) {
  const std::optional<std::u16string>& text = CorpusText(strSlice);
  if (text) return &*text;
  static std::string message;
  message = "skipped: no corpus at " + CorpusFile(strSlice).string() +
            " (run bench/corpus.sh, or point LEXORIN_CORPUS at its output folder)";
  state.SkipWithError(message.c_str());
  return nullptr;
}

// The slices the benchmarks take as their first argument.
inline const char* const kSlices[] = {"100k", "1m", "10m", "full"};
enum SliceIndex : int { SLICE_100K = 0, SLICE_1M = 1, SLICE_10M = 2, SLICE_FULL = 3 };

}  // namespace lexorin::bench
