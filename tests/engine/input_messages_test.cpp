// The engine's messages about inputs suggest what to do in the words the
// front end gives (InputWording), and suggest nothing it does not name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "analysis/term_engine.h"
#include "glossary/count_file.h"
#include "glossary/input_files.h"
#include "glossary/input_text.h"
#include "glossary/standard_input.h"

namespace lexorin {
namespace {

namespace fs = std::filesystem;

class InputMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so it needs a writable string that outlives the
    // call; dir is taken from it only afterwards.
    std::string tmpl = (fs::temp_directory_path() / "lexorin-messages-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "folder");
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // "\xffdef" would be read as one escape.
    Write("undecodable.txt", "abc\x80\xff" "def\xfe");
    // Two whole three-byte UTF-8 characters fill offsets 0 to 5, which puts the bad byte at offset
    // 6, the number the messages below must give.
    Write("broken.txt", "\xE8\xA1\xA8\xE7\xA4\xBA\xFF");
    Write("sjis.txt", "\x83\x66\x81\x5B\x83\x5E\x83\x78\x81\x5B\x83\x58");  // データベース
    Write("folder/a.counts", "# lexorin-counts keyphrase folded n=0 files=1\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  void Write(const std::string& name, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a test reads it.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // LoadInput's error (or notice, when it loads) for the file.
  std::string Load(const std::string& name, const TextReadOptions& read, const InputWording& wording) {
    CTermEngine engine;
    std::string strError, strNotice;
    const InputContext context{nullptr, wording};
    // The caller is not told which of the two texts it got; the expected endings tell them apart,
    // as only the Shift_JIS file is expected to load and give a notice.
    return LoadInput(Path(name), read, engine, &strError, &strNotice, nullptr, nullptr, context) ? strNotice
                                                                                               : strError;
  }

  fs::path dir;
};

TEST_F(InputMessagesTest, SuggestionsAreTheFrontEndsWordsOrNone) {
  TextReadOptions utf8;
  // With UTF-8 named, suggesting an encoding would be no help: the message gives the bad byte's
  // offset and offers replacement instead.
  utf8.nEncoding = TextEncoding::kUtf8;
  const InputWording tool{"--encoding", "--replace", "--reference and merge"};
  const InputWording keywords{"encoding=", "replace=True", "reference= and merge()"};
  struct Case {
    std::string name;
    TextReadOptions read;
    // An empty wording drops the advice that needs an option's name, but "save it as UTF-8" stays,
    // since it holds for any front end.
    std::string tool, keywords, none;  // how each message ends
  } cases[] = {
      {"undecodable.txt", {}, "); name one with --encoding", "); name one with encoding=", "); save it as UTF-8"},
      {"broken.txt", utf8, "(bad byte at offset 6); --replace reads it with such bytes replaced by U+FFFD",
       "(bad byte at offset 6); replace=True reads it with such bytes replaced by U+FFFD", "(bad byte at offset 6)"},
      {"sjis.txt", {}, "read as Shift_JIS (told from its bytes; --encoding names another)",
       "read as Shift_JIS (told from its bytes; encoding= names another)", "read as Shift_JIS (told from its bytes)"},
      {"folder/a.counts", {}, "is a count file, not a text; --reference and merge read count files",
       "is a count file, not a text; reference= and merge() read count files", "is a count file, not a text"},
  };
  for (const Case& c : cases) {
    // Only the ending is compared, because the message can hold the temporary folder's path, which
    // changes from run to run. The second Load runs only when the check fails.
    EXPECT_TRUE(Load(c.name, c.read, tool).ends_with(c.tool)) << Load(c.name, c.read, tool);
    EXPECT_TRUE(Load(c.name, c.read, keywords).ends_with(c.keywords)) << Load(c.name, c.read, keywords);
    EXPECT_TRUE(Load(c.name, c.read, {}).ends_with(c.none)) << Load(c.name, c.read, {});
  }

  const InputFiles inputs = ExpandInputs({Path("folder")}, false);
  const std::string strLeftOut = "a count file in the folders left out: " + Path("folder/a.counts");
  EXPECT_EQ(CountFilesLeftOut(inputs, tool), strLeftOut + " (--reference and merge read count files)");
  // Without wording the whole parenthesis goes, not just the words inside it.
  EXPECT_EQ(CountFilesLeftOut(inputs, {}), strLeftOut);

  TermCounts counts;
  std::string strError;
  // Count files have a reader of their own, which must pass the same wording on to its decoding
  // errors.
  EXPECT_FALSE(ReadCountFile(Path("undecodable.txt"), &counts, &strError, nullptr, keywords));
  EXPECT_TRUE(strError.ends_with("); name one with encoding=")) << strError;
}

}  // namespace
}  // namespace lexorin
