// Inputs at the edges: files that are nothing but a mark or not UTF-16LE at
// all, one term repeated a hundred thousand times, and texts with no term in
// them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "analysis/term_engine.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

// Owns one temporary file for its whole lifetime: the constructor creates it, Write replaces its
// content and the destructor deletes it, so a test can put many byte patterns through a single
// path.
class ScratchFile {
 public:
  ScratchFile() {
    // mkstemp overwrites the six X's in the string it is given, so tmpl has to be writable and
    // m_path is taken from it only afterwards. The file exists from then on; the descriptor is
    // closed because Write opens the file by its path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexorin-extreme-XXXXXX").string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd >= 0) ::close(fd);
    m_path = tmpl;
  }
  ~ScratchFile() { std::filesystem::remove(m_path); }
  const std::filesystem::path& Write(const std::string& bytes) const {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller opens the path. Truncation keeps a short case from ending in bytes of a longer
    // one written before it.
    std::ofstream(m_path, std::ios::binary | std::ios::trunc) << bytes;
    return m_path;
  }

 private:
  std::filesystem::path m_path;
};

std::string Utf16Le(std::u16string_view text) {
  return test::Utf16LeBytes(text);
}

// Turns off the length bound and two of the rules so that they hide no term, then runs the filter
// and the exclusions in that order. Callers read m_arrDisplayed or the export only after both
// calls.
void ShowEverything(CTermEngine& engine) {
  ViewSettings settings;
  settings.nLengthMode = BOUND_NONE;
  settings.bAlnumRule = false;
  settings.bHiraganaRule = false;
  engine.ApplyFilter(settings);
  engine.ApplyExclusions(settings);
}

TEST(ExtremeInput, FilesAtTheEdgesOfTheFormat) {
  struct FileCase {
    const char* name;
    std::string bytes;
    CTermEngine::LoadStatus status;
    std::u16string text;  // the source text after the load
    std::size_t nTerms;   // in either mode
  } cases[] = {
      {"only the mark", "\xFF\xFE", CTermEngine::LOAD_OK, u"", 0},
      {"odd byte count: the last byte is dropped", "\xFF\xFE" + Utf16Le(u"テスト、テスト") + "\x30",
       CTermEngine::LOAD_OK, u"テスト、テスト", 1},
      {"only the mark and an odd byte", "\xFF\xFE\x41", CTermEngine::LOAD_OK, u"", 0},
      {"big-endian mark", "\xFE\xFF\x30\xC6\x30\xB9\x30\xC8", CTermEngine::LOAD_OK, u"テスト", 1},
      {"big-endian mark and an odd byte", "\xFE\xFF\x30\xC6\x30", CTermEngine::LOAD_UNDECODABLE, u"", 0},
      {"one byte", "\xFF", CTermEngine::LOAD_UNDECODABLE, u"", 0},
      {"empty file", "", CTermEngine::LOAD_OK, u"", 0},
  };
  const ScratchFile file;
  for (const FileCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int bKeyPhrase : {0, 1}) {
      CTermEngine engine;
      engine.SetText(u"前の結果、前の結果");  // a load must clear an earlier result
      engine.Analyze(bKeyPhrase);
      ShowEverything(engine);
      // Without a filled list here, the checks for empty lists after the load would pass even if
      // the load cleared nothing.
      ASSERT_FALSE(engine.m_arrDisplayed.empty());
      EXPECT_EQ(engine.LoadFile(file.Write(c.bytes)), c.status);
      EXPECT_EQ(engine.m_strSource, c.text);
      EXPECT_TRUE(engine.m_lstTerms.empty());
      EXPECT_TRUE(engine.m_arrDisplayed.empty());
      engine.Analyze(bKeyPhrase);
      // Counts distinct terms, not occurrences: テスト、テスト gives 1.
      EXPECT_EQ(engine.m_lstTerms.size(), c.nTerms);
    }
  }
}

TEST(ExtremeInput, HundredThousandIdenticalTermsGiveOneEntryAndAHundredContextLines) {
  constexpr int kCount = 100'000;
  std::u16string text;
  for (int i = 0; i < kCount; ++i) text += u"テスト、";
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(1);
  ASSERT_EQ(engine.m_lstTerms.size(), 1u);
  const CTermEntry& entry = engine.m_lstTerms[0];
  EXPECT_EQ(entry.GetText(), u"テスト");
  EXPECT_EQ(entry.GetFreq(), kCount);
  ASSERT_EQ(entry.m_arrOccur.size(), static_cast<std::size_t>(kCount));
  // A copy takes four units, three of katakana and the comma, so copy i starts at 4 * i and the
  // last one at 399,996.
  EXPECT_EQ(entry.m_arrOccur[kCount - 1].nPos, 4 * (kCount - 1));

  ShowEverything(engine);
  ASSERT_EQ(engine.m_arrDisplayed.size(), 1u);
  int nLength = 0;
  std::vector<int> offsets;
  const std::u16string context = engine.GetContextText(0, &nLength, &offsets);
  EXPECT_EQ(nLength, 3);
  // Every line is 30 + 3 + 30 code units: the term stands everywhere with
  // full context (the first ones padded in front) and lines are 64 apart.
  ASSERT_EQ(offsets.size(), 100u);
  EXPECT_EQ(context.size(), 100u * 64);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(offsets[i], 64 * i + 30);
    EXPECT_EQ(context.substr(offsets[i], 3), u"テスト");
    EXPECT_EQ(context[64 * i + 63], u'\n');
  }
  // The 64 units take in the line break, so the export is the term, a tab and just the first of
  // the hundred context lines.
  EXPECT_EQ(engine.BuildExportText(false), u"テスト\t" + context.substr(0, 64));
}

TEST(ExtremeInput, TextsWithoutTermsGiveAnEmptyStore) {
  std::u16string surrogates, delimiters, lone;
  for (int i = 0; i < 10'000; ++i) {
    surrogates += u"\xD842\xDFB7";                // 𠮷 as a pair
    lone += (i % 2) ? u"\xDC00" : u"\xD800\xD800";  // unpaired halves
    delimiters += u"「」（）\r\n\n〈〉\"()[]";
  }
  for (const std::u16string& text : {surrogates, lone, delimiters}) {
    for (const int bKeyPhrase : {0, 1}) {
      CTermEngine engine;
      engine.SetText(text);
      engine.Analyze(bKeyPhrase);
      EXPECT_TRUE(engine.m_lstTerms.empty()) << "mode " << bKeyPhrase << ", first unit " << int(text[0]);
      ShowEverything(engine);
      EXPECT_TRUE(engine.BuildExportText(true).empty());
    }
  }
}

}  // namespace
}  // namespace lexorin
