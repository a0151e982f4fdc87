// Golden texts: every NAME.txt in the golden folder is analysed in both
// modes and the whole store, written as lexorin-cli's JSON lines, must equal
// NAME.keyword.jsonl and NAME.keyphrase.jsonl. scripts/update-goldens.sh
// rewrites the expected files; a changed file needs a reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "glossary/input_text.h"
#include "analysis/term_engine.h"
#include "term_output.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

// Read in binary so that the bytes reach the comparison unchanged. A file that cannot be opened
// gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// getline drops the line ends, so a missing newline at the end of a file makes no difference:
// "a\nb" and "a\nb\n" both give two lines, and an empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each call has an engine of its own, so no terms carry over between texts or modes. A failed load
// is recorded without ending the test, and the empty result still goes to the comparison.
std::string Analyse(const fs::path& text, bool bKeyPhrase) {
  CTermEngine engine;
  std::string strError, strNotice;
  if (!LoadInput(text.string(), {}, engine, &strError, &strNotice)) {
    ADD_FAILURE() << strError;
    return {};
  }
  engine.Analyze(bKeyPhrase ? 1 : 0);
  // These pointers lead into the engine's own list, so the text must be formatted before the
  // engine goes out of scope.
  std::vector<const CTermEntry*> entries;
  for (const CTermEntry& e : engine.m_lstTerms) entries.push_back(&e);
  return cli::FormatJsonl(entries);
}

TEST(Golden, StoresMatchTheExpectedFiles) {
  std::vector<fs::path> texts;
  for (const fs::directory_entry& d : fs::directory_iterator(LEXORIN_GOLDEN_DIR))
    if (d.path().extension() == ".txt") texts.push_back(d.path());
  // A directory iterator gives no fixed order; sorting makes failures come in the same order on
  // each run.
  std::sort(texts.begin(), texts.end());
  ASSERT_FALSE(texts.empty()) << "no golden texts in " << LEXORIN_GOLDEN_DIR;

  for (const fs::path& text : texts) {
    for (bool bKeyPhrase : {false, true}) {
      fs::path expectedPath = text;
      // Only the last extension is replaced, so a.txt becomes a.keyword.jsonl.
      expectedPath.replace_extension(bKeyPhrase ? ".keyphrase.jsonl" : ".keyword.jsonl");
      ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath << " is missing; run scripts/update-goldens.sh";
      const std::vector<std::string> expected = Lines(ReadFile(expectedPath));
      const std::vector<std::string> actual = Lines(Analyse(text, bKeyPhrase));
      if (expected == actual) continue;
      std::size_t i = 0;
      while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
      ADD_FAILURE() << expectedPath.filename() << ": first difference at line " << i + 1 << "\n  expected: "
                    << (i < expected.size() ? expected[i] : "(end)") << "\n  actual:   "
                    << (i < actual.size() ? actual[i] : "(end)") << "\n  (" << expected.size() << " lines expected, "
                    << actual.size() << " produced)";
    }
  }
}

}  // namespace
}  // namespace lexorin
