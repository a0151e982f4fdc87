/*
 * Writes byte patterns to a scratch directory, loads them through the engine and compares the
 * status, the source text and the working copy with what the bytes should give. Accepted input
 * covers several encodings, texts of growing size, a pipe and a long path. Refused input is loaded
 * over earlier results, which must be gone afterwards, so that a later analysis finds nothing to
 * work on. The last test checks the message text that belongs to each load status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <stdlib.h>
#include <sys/stat.h>

#include "io/messages.h"
#include "analysis/term_engine.h"
#include "text/text_decoding.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture for each test, so the directory and the engine are fresh per test.
// Within one test the engine is shared by successive loads, which is how leftovers from an earlier
// load would show.
class LoadFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "lexorin-load-XXXXXX").string();
    // mkdtemp fills in the X's in place, so dir is set from tmpl only after the call has
    // succeeded.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Opening for output truncates, so a test may write the same name again and get just the new
  // bytes.
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  static std::string Utf16Le(std::u16string_view text) {
    return "\xFF\xFE" + test::Utf16LeBytes(text);
  }

  fs::path dir;
  CTermEngine engine;
};

// The work column shows that CR and LF each become one blank: A, CR, LF, B stays four units long,
// so offsets in the working copy match the source. The big-endian case passes its length of 8
// because the zero bytes in it would otherwise end the string, and the UTF-8 mark is a literal of
// its own so that the A after it is not read as another hex digit.
TEST_F(LoadFileTest, AcceptedFiles) {
  struct Case {
    std::string bytes;
    std::u16string source;
    std::u16string work;
  } cases[] = {
      {"\xFF\xFE", u"", u""},
      {Utf16Le(u"A\r\nB"), u"A\r\nB", u"A  B"},
      {Utf16Le(u"語") + "Z", u"語", u"語"},  // a final odd byte is ignored
      {Utf16Le(u"\xD800x\U0001F600\xFEFF"), u"\xD800x\U0001F600\xFEFF", u"\xD800x\U0001F600\xFEFF"},
      // Read in other encodings, the same working copy.
      {"\xEF\xBB\xBF" "A\r\n語", u"A\r\n語", u"A  語"},
      {std::string("\xFE\xFF\x00\x41\x00\x0A\x8A\x9E", 8), u"A\n語", u"A 語"},
      {"A\r\n\x8c\xea", u"A\r\n語", u"A  語"},  // Shift_JIS
      {"", u"", u""},
  };
  for (const Case& c : cases) {
    // A stale value put in before each load, so that the cases with an empty text also prove that
    // the working copy is replaced.
    engine.m_strWork = u"old";
    EXPECT_EQ(engine.LoadFile(Write("in.txt", c.bytes)), CTermEngine::LOAD_OK);
    EXPECT_EQ(engine.m_strSource, c.source);
    EXPECT_EQ(engine.m_strWork, c.work);
    EXPECT_TRUE(engine.m_lstTerms.empty());
  }
}

// The engine holds text as its source, and the working copy SetText makes of it.
void ExpectLoadedAs(const CTermEngine& engine, const std::u16string& text) {
  EXPECT_EQ(engine.m_strSource, text);
  // A second engine given the text directly serves as the reference, so this check holds whatever
  // SetText does to make the working copy.
  CTermEngine byText;
  byText.SetText(text);
  EXPECT_EQ(engine.m_strWork, byText.m_strWork);
}

TEST_F(LoadFileTest, LongTextCrossesBufferBoundaries) {
  std::u16string text;
  // A line break follows every 97th character, starting with the first: 52 breaks of two units,
  // 5,104 units in all. With the mark and the odd final byte the file has 10,211 bytes.
  for (int i = 0; i < 5000; ++i) text += static_cast<char16_t>(0x3000 + i % 0x500), text += (i % 97 ? u"" : u"\r\n");
  ASSERT_EQ(engine.LoadFile(Write("long.txt", Utf16Le(text) + "!")), CTermEngine::LOAD_OK);
  ExpectLoadedAs(engine, text);
}

// Several read buffers' worth, with line breaks scattered through them.
TEST_F(LoadFileTest, TextLongerThanTheReadBuffer) {
  std::u16string text;
  // The other characters run from U+4E00 to U+6187, clear of the surrogates, so each is one unit
  // and the file holds about 400,000 bytes. At i = 0 both conditions hold and the line feed wins.
  for (int i = 0; i < 200'000; ++i) text += static_cast<char16_t>(i % 1009 == 0 ? u'\n' : i % 983 == 0 ? u'\r' : 0x4E00 + i % 5000);
  ASSERT_EQ(engine.LoadFile(Write("longer.txt", Utf16Le(text) + "!")), CTermEngine::LOAD_OK);
  ExpectLoadedAs(engine, text);
}

// A pipe has no size to read into: the text grows as it arrives.
TEST_F(LoadFileTest, PipeOfUnknownLength) {
  std::u16string text;
  for (int i = 0; i < 100'000; ++i) text += static_cast<char16_t>(i % 499 == 0 ? u'\r' : 0x3040 + i % 90);
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe for writing blocks until a reader opens it, so the writer needs its own thread
  // while LoadFile reads on this one.
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << Utf16Le(text) << "!"; });
  const CTermEngine::LoadStatus nStatus = engine.LoadFile(fifo);
  // Joined before the status is asserted: a failing ASSERT returns from the test, and destroying a
  // thread that is still joinable ends the whole program.
  writer.join();
  ASSERT_EQ(nStatus, CTermEngine::LOAD_OK);
  ExpectLoadedAs(engine, text);
}

TEST_F(LoadFileTest, RefusedFilesLeaveAnEmptyEngine) {
  struct Case {
    const char* name;
    std::string bytes;  // not written when empty and the name says missing
    CTermEngine::LoadStatus status;
  } cases[] = {
      {"one-byte", "\xFF", CTermEngine::LOAD_UNDECODABLE},
      {"big-endian, cut short", "\xFE\xFF\x30\x42\x30", CTermEngine::LOAD_UNDECODABLE},
      {"utf-8 mark, bad byte", "\xEF\xBB\xBF\xE8\xAA", CTermEngine::LOAD_UNDECODABLE},
      {"no encoding", "abc\xFF\xFF", CTermEngine::LOAD_UNDECODABLE},
  };
  for (const Case& c : cases) {
    // Each case starts from an engine with terms and a displayed list; the ASSERT below confirms
    // that there is something for the refused load to clear.
    engine.SetText(u"テスト、テスト");
    engine.Analyze(1);
    ViewSettings settings;
    settings.nLengthMode = BOUND_NONE;
    engine.ApplyFilter(settings);
    engine.ApplyExclusions(settings);
    ASSERT_FALSE(engine.m_arrDisplayed.empty());
    EXPECT_EQ(engine.LoadFile(Write(c.name, c.bytes)), c.status) << c.name;
    EXPECT_TRUE(engine.m_strSource.empty()) << c.name;
    EXPECT_TRUE(engine.m_lstTerms.empty()) << c.name;
    EXPECT_TRUE(engine.m_arrFiltered.empty()) << c.name;
    EXPECT_TRUE(engine.m_arrDisplayed.empty()) << c.name;
  }
  EXPECT_EQ(engine.LoadFile(dir / "missing.txt"), CTermEngine::LOAD_CANNOT_OPEN);
  // A directory exists but still has to be reported as a file that cannot be opened, not as a read
  // error.
  EXPECT_EQ(engine.LoadFile(dir), CTermEngine::LOAD_CANNOT_OPEN);
  EXPECT_TRUE(engine.m_strSource.empty());
}

// The named encoding and the report come through the engine's loader.
TEST_F(LoadFileTest, NamedEncodingAndReport) {
  TextReadOptions options;
  options.nEncoding = TextEncoding::kEucJp;
  TextReadReport report;
  // The two bytes b8 ec are 語 in EUC-JP. Read as UTF-8 further down, b8 is a continuation byte
  // with no lead byte before it, so decoding fails at offset 0. With the encoding named, the
  // report lists that one attempt and no other.
  EXPECT_EQ(engine.LoadFile(Write("euc.txt", "\xb8\xec\x0a"), options, &report), CTermEngine::LOAD_OK);
  EXPECT_EQ(engine.m_strSource, u"語\n");
  EXPECT_EQ(report.nEncoding, TextEncoding::kEucJp);
  options.nEncoding = TextEncoding::kUtf8;
  EXPECT_EQ(engine.LoadFile(Write("euc.txt", "\xb8\xec\x0a"), options, &report), CTermEngine::LOAD_UNDECODABLE);
  ASSERT_EQ(report.lstTried.size(), 1u);
  EXPECT_EQ(report.lstTried[0].nBadOffset, 0u);
}

TEST_F(LoadFileTest, RefusedFileAfterAGoodOne) {
  ASSERT_EQ(engine.LoadFile(Write("good.txt", Utf16Le(u"形態素解析、形態素解析"))), CTermEngine::LOAD_OK);
  engine.Analyze(1);
  ASSERT_FALSE(engine.m_lstTerms.empty());
  EXPECT_EQ(engine.LoadFile(Write("bad.txt", "\xFF\xFF")), CTermEngine::LOAD_UNDECODABLE);
  engine.Analyze(1);  // the drop handler analyses whatever the load left
  EXPECT_TRUE(engine.m_strSource.empty());
  EXPECT_TRUE(engine.m_lstTerms.empty());
}

TEST_F(LoadFileTest, LongPathsLoad) {
  // Well past the old 260-character limit, within what the system accepts.
  fs::path deep = dir;
  // Six names of 60 characters with their separators add 366 characters to the path, while each
  // name stays below the usual limit of 255 bytes for a single one.
  for (int i = 0; i < 6; ++i) deep /= std::string(60, static_cast<char>('a' + i));
  fs::create_directories(deep);
  const fs::path file = deep / "入力.txt";
  std::ofstream(file, std::ios::binary) << Utf16Le(u"長い");
  ASSERT_GT(file.string().size(), 300u);
  EXPECT_EQ(engine.LoadFile(file), CTermEngine::LOAD_OK);
  EXPECT_EQ(engine.m_strSource, u"長い");
}

TEST(LoadMessage, TextsForEachStatus) {
  EXPECT_EQ(LoadMessage(CTermEngine::LOAD_CANNOT_OPEN), u"ファイルが開けませんでした。");
  EXPECT_EQ(LoadMessage(CTermEngine::LOAD_READ_ERROR), u"ファイルが開けませんでした。");
  EXPECT_TRUE(LoadMessage(CTermEngine::LOAD_UNDECODABLE).empty());  // the front end names what was tried
  EXPECT_TRUE(LoadMessage(CTermEngine::LOAD_OK).empty());
}

}  // namespace
}  // namespace lexorin
