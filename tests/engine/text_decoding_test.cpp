// Reading text in every encoding: what each form decodes to, how the
// encoding is told, where a refused input's bad bytes are, replacement, and
// that block edges change nothing.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

#include "text/encoding_detection.h"
#include "text/text_decoding.h"
#include "text/utf8_text.h"
#include "../encoded_phrases.h"
#include "../utf16le_bytes.h"

namespace lexorin {
namespace {

using test::Utf16BeBytes;
using test::Utf16LeBytes;
using Enc = TextEncoding;

const std::u16string kPhrase(test::kPhrase);
const std::string kPhraseUtf8(test::kPhraseUtf8);
const std::string kPhraseShiftJis(test::kPhraseShiftJis);
const std::string kPhraseEucJp(test::kPhraseEucJp);
const std::string kPhraseIso2022Jp(test::kPhraseIso2022Jp);

TextReadOptions Named(Enc nEncoding, bool bReplace = false) {
  TextReadOptions options;
  options.nEncoding = nEncoding;
  options.bReplace = bReplace;
  return options;
}

// The offset each encoding tried found its first bad byte at (-1: not tried).
long long BadOffset(const TextReadReport& report, Enc nEncoding) {
  for (const DecodeAttempt& attempt : report.lstTried)
    if (attempt.nEncoding == nEncoding) return static_cast<long long>(attempt.nBadOffset);
  return -1;
}

TEST(TextDecoding, EveryFormReadsAsThePhrase) {
  const struct {
    const char* name;
    std::string bytes;
    Enc nEncoding;
    bool bGuessed;
  } kForms[] = {
      {"UTF-8", kPhraseUtf8, Enc::kUtf8, false},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + kPhraseUtf8, Enc::kUtf8, false},
      {"UTF-16LE with mark", "\xFF\xFE" + Utf16LeBytes(kPhrase), Enc::kUtf16Le, false},
      {"UTF-16LE", Utf16LeBytes(kPhrase), Enc::kUtf16Le, true},
      {"UTF-16BE with mark", "\xFE\xFF" + Utf16BeBytes(kPhrase), Enc::kUtf16Be, false},
      {"UTF-16BE", Utf16BeBytes(kPhrase), Enc::kUtf16Be, true},
      {"Shift_JIS", kPhraseShiftJis, Enc::kShiftJis, true},
      {"EUC-JP", kPhraseEucJp, Enc::kEucJp, true},
      {"ISO-2022-JP", kPhraseIso2022Jp, Enc::kIso2022Jp, true},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    TextReadReport report;
    EXPECT_EQ(DecodeText(form.bytes, {}, &report), kPhrase);
    EXPECT_EQ(report.nStatus, TextReadReport::kOk);
    EXPECT_EQ(report.nEncoding, form.nEncoding);
    EXPECT_EQ(report.bGuessed, form.bGuessed);
    // Named, the same text, and never a guess.
    EXPECT_EQ(DecodeText(form.bytes, Named(form.nEncoding), &report), kPhrase);
    EXPECT_FALSE(report.bGuessed);
  }
}

// Shift_JIS and EUC-JP are read with Microsoft's tables: NEC's circled
// digits, half-width katakana, and 0x5C as a backslash, not a yen sign.
TEST(TextDecoding, MicrosoftTablesForShiftJisAndEucJp) {
  const std::u16string expected = u"①ﾃｽﾄ\\";
  EXPECT_EQ(DecodeText("\x87\x40\xc3\xbd\xc4\x5c", Named(Enc::kShiftJis), nullptr), expected);
  EXPECT_EQ(DecodeText("\xad\xa1\x8e\xc3\x8e\xbd\x8e\xc4\x5c", Named(Enc::kEucJp), nullptr), expected);
}

TEST(EncodingDetection, ShortAndAmbiguousInputs) {
  const struct {
    const char* name;
    std::string bytes;
    Enc nEncoding;
    std::u16string text;
  } kCases[] = {
      {"empty", "", Enc::kUtf8, u""},
      {"ASCII", "plain", Enc::kUtf8, u"plain"},
      {"valid UTF-8 that is also Shift_JIS", "\xC3\xA9", Enc::kUtf8, u"é"},
      {"UTF-8 with a stray NUL", "テスト" + std::string(1, '\0') + "テスト", Enc::kUtf8,
       std::u16string(u"テスト\0テスト", 7)},
      {"terminal colours are not ISO-2022-JP", "\x1B[31mred\x1B[0m", Enc::kUtf8, u"\x1B[31mred\x1B[0m"},
      {"ASCII in UTF-16LE without mark", std::string("A\0B\0", 4), Enc::kUtf16Le, u"AB"},
      {"ASCII in UTF-16BE without mark", std::string("\0A\0B", 4), Enc::kUtf16Be, u"AB"},
      {"one kanji and LF in UTF-16LE: both orders fit, little-endian first", Utf16LeBytes(u"一\n"), Enc::kUtf16Le,
       u"一\n"},
      {"kana in UTF-16BE without mark", Utf16BeBytes(u"アイウ\r\n"), Enc::kUtf16Be, u"アイウ\r\n"},
      {"Shift_JIS hiragana, never EUC-JP", "\x82\xa0\x82\xa2", Enc::kShiftJis, u"あい"},
      {"EUC-JP that is also Shift_JIS: EUC-JP", "\xa4\xa2\xa4\xa4", Enc::kEucJp, u"あい"},
      {"ISO-2022-JP", "\x1b$B\x24\x22\x1b(B", Enc::kIso2022Jp, u"あ"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TextReadReport report;
    EXPECT_EQ(DecodeText(c.bytes, {}, &report), c.text);
    EXPECT_EQ(report.nStatus, TextReadReport::kOk);
    EXPECT_EQ(report.nEncoding, c.nEncoding);
  }
}

TEST(EncodingDetection, Utf16ReadingsByNulBytes) {
  EXPECT_TRUE(Utf16ByNulBytes("no NUL byte here").empty());
  // A NUL character or a lone surrogate rules a reading out.
  EXPECT_TRUE(Utf16ByNulBytes(std::string("A\0\0\0", 4)).empty());
  EXPECT_EQ(Utf16ByNulBytes(Utf16LeBytes(u"A\xDC00")), std::vector<Enc>{});
  EXPECT_EQ(Utf16ByNulBytes(Utf16LeBytes(u"A\xD83D\xDE00")), std::vector<Enc>{Enc::kUtf16Le});
  // Text in UTF-16 whose other reading fits too: the one with more ASCII first.
  EXPECT_EQ(Utf16ByNulBytes(Utf16LeBytes(u"一\n\nア")), (std::vector<Enc>{Enc::kUtf16Le, Enc::kUtf16Be}));
  EXPECT_EQ(Utf16ByNulBytes(Utf16BeBytes(u"一\n\nア")), (std::vector<Enc>{Enc::kUtf16Be, Enc::kUtf16Le}));
  // A few NUL bytes in valid UTF-8 are not UTF-16, unless mostly ASCII.
  EXPECT_TRUE(Utf16ByNulBytes("テスト" + std::string(1, '\0') + "テスト").empty());
  EXPECT_EQ(Utf16ByNulBytes(Utf16LeBytes(u"一\n\n")), std::vector<Enc>{Enc::kUtf16Le});
}

TEST(TextDecoding, RefusedInputsNameEveryCandidateAndItsFirstBadByte) {
  TextReadReport report;
  // 0x82 ends UTF-8 and EUC-JP at 3; Shift_JIS takes 82 A0 and ends at 0xFF.
  EXPECT_TRUE(DecodeText("OK \x82\xa0 \xFF", {}, &report).empty());
  EXPECT_EQ(report.nStatus, TextReadReport::kUndecodable);
  ASSERT_EQ(report.lstTried.size(), 3u);
  EXPECT_EQ(report.lstTried[0].nEncoding, Enc::kUtf8);
  EXPECT_EQ(BadOffset(report, Enc::kUtf8), 3);
  EXPECT_EQ(BadOffset(report, Enc::kEucJp), 3);
  EXPECT_EQ(BadOffset(report, Enc::kShiftJis), 6);

  const struct {
    const char* name;
    std::string bytes;
    TextReadOptions options;
    Enc nTried;
    long long nBad;
  } kCases[] = {
      {"UTF-8 with mark, bad later: offsets count the mark", "\xEF\xBB\xBF" "abc\xC0\xAF", {}, Enc::kUtf8, 6},
      {"UTF-16BE with mark, lone low surrogate", "\xFE\xFF" + Utf16BeBytes(u"A\xDC00"), {}, Enc::kUtf16Be, 4},
      {"UTF-16BE with mark, a final odd byte", "\xFE\xFF" + Utf16BeBytes(u"A") + "0", {}, Enc::kUtf16Be, 4},
      {"UTF-16LE named, high surrogate without its pair", Utf16LeBytes(u"AB\xD800" "C"), Named(Enc::kUtf16Le),
       Enc::kUtf16Le, 4},
      {"Shift_JIS named, a lead byte at the end", "ab\x82", Named(Enc::kShiftJis), Enc::kShiftJis, 2},
      {"EUC-JP named, a C1 control byte", "ab\x85" "cd", Named(Enc::kEucJp), Enc::kEucJp, 2},
      {"ISO-2022-JP named, an escape it does not have", "ab\x1B(Icd", Named(Enc::kIso2022Jp), Enc::kIso2022Jp, 2},
      {"ISO-2022-JP named, an 8-bit byte", "ab\xA4\xA2", Named(Enc::kIso2022Jp), Enc::kIso2022Jp, 2},
      {"text with JIS escapes is not tried as UTF-8", "\x1B$B\x24\x22\x1B(Bxyz\x1B(I", {}, Enc::kIso2022Jp, 11},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(DecodeText(c.bytes, c.options, &report).empty());
    EXPECT_EQ(report.nStatus, TextReadReport::kUndecodable);
    ASSERT_EQ(report.lstTried.size(), 1u);
    EXPECT_EQ(BadOffset(report, c.nTried), c.nBad);
  }
}

TEST(TextDecoding, ReplacementCountsWhatItReplaces) {
  const struct {
    const char* name;
    Enc nEncoding;
    std::string bytes;
    std::u16string text;
    std::uint64_t nReplaced;
  } kCases[] = {
      {"UTF-8: a cut sequence is one U+FFFD", Enc::kUtf8, "a\xE3\x81z\xFF", u"a\uFFFDz\uFFFD", 3},
      {"UTF-16LE: a lone surrogate and an odd byte", Enc::kUtf16Le, Utf16LeBytes(u"\xDC00" "A") + "B",
       u"\uFFFDA\uFFFD", 3},
      {"Shift_JIS: a byte at a time", Enc::kShiftJis, "a\xFF\x82\xa0", u"a\uFFFDあ", 1},
      {"EUC-JP: a C1 byte", Enc::kEucJp, "\x85\xa4\xa2", u"\uFFFDあ", 1},
      {"EUC-JP: a lead with an ASCII byte keeps the ASCII", Enc::kEucJp, "\xa4" "A\xa4\xa2", u"\uFFFDAあ", 1},
      {"ISO-2022-JP: an unknown escape", Enc::kIso2022Jp, "\x1B(Ix", u"\uFFFD(Ix", 1},
      {"nothing to replace", Enc::kShiftJis, kPhraseShiftJis, kPhrase, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TextReadReport report;
    EXPECT_EQ(DecodeText(c.bytes, Named(c.nEncoding, true), &report), c.text);
    EXPECT_EQ(report.nStatus, TextReadReport::kOk);
    EXPECT_EQ(report.nReplaced, c.nReplaced);
  }
  // Without a named encoding nothing is replaced: the input is refused.
  TextReadReport report;
  TextReadOptions autoReplace;
  autoReplace.bReplace = true;
  EXPECT_TRUE(DecodeText("a\xFF", autoReplace, &report).empty());
  EXPECT_EQ(report.nStatus, TextReadReport::kUndecodable);
}

// The phrase and characters of every length, many times over, in each form
// (the UTF forms hold the same text),
// with a bad byte or not: decoded in blocks of any size, exactly what it is
// decoded to whole, refused at the same offset, replaced the same way.
TEST(TextDecoding, BlockEdgesChangeNothing) {
  std::u16string text;
  for (int i = 0; i < 12; ++i) text += kPhrase + u"\U0001F600é" + std::u16string(i, u'x') + u"\r\n";
  std::string shiftJis, eucJp, iso;
  for (int i = 0; i < 12; ++i) {
    const std::string x(i, 'x');
    shiftJis += kPhraseShiftJis + "\xc3\xbd" + x + "\x87\x40\r\n";
    eucJp += kPhraseEucJp + "\x8e\xc3\x8f\xb0\xa1" + x + "\r\n";  // half-width katakana, JIS X 0212
    iso += kPhraseIso2022Jp + x + "\x1b$B\x24\x22\x1b(J\\\x1b(B\r\n";
  }
  std::string utf8;
  for (int i = 0; i < 12; ++i) utf8 += kPhraseUtf8 + "\xF0\x9F\x98\x80\xC3\xA9" + std::string(i, 'x') + "\r\n";
  const struct {
    const char* name;
    Enc nEncoding;
    std::string bytes;
  } kForms[] = {
      {"UTF-8", Enc::kUtf8, utf8},
      {"UTF-16LE", Enc::kUtf16Le, Utf16LeBytes(text)},
      {"UTF-16BE", Enc::kUtf16Be, Utf16BeBytes(text)},
      {"Shift_JIS", Enc::kShiftJis, shiftJis},
      {"EUC-JP", Enc::kEucJp, eucJp},
      {"ISO-2022-JP", Enc::kIso2022Jp, iso},
  };
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    std::vector<std::string> variants = {form.bytes};
    for (const std::size_t nAt : {form.bytes.size() / 3, form.bytes.size() / 2 + 1, form.bytes.size() - 1}) {
      std::string broken = form.bytes;
      broken[nAt] = '\xFF';
      variants.push_back(broken);
    }
    for (const std::string& bytes : variants) {
      for (const bool bReplace : {false, true}) {
        TextReadReport whole;
        const std::u16string expected = DecodeText(bytes, Named(form.nEncoding, bReplace), &whole);
        if (&bytes == &variants.front()) {
          EXPECT_EQ(whole.nStatus, TextReadReport::kOk);
        }
        for (std::size_t nBlock = 17; nBlock < 60; nBlock += nBlock < 40 ? 1 : 7) {
          TextReadReport blocks;
          EXPECT_EQ(DecodeText(bytes, Named(form.nEncoding, bReplace), &blocks, nBlock), expected) << nBlock;
          EXPECT_EQ(blocks.nStatus, whole.nStatus) << nBlock;
          EXPECT_EQ(blocks.nReplaced, whole.nReplaced) << nBlock;
          EXPECT_EQ(BadOffset(blocks, form.nEncoding), BadOffset(whole, form.nEncoding)) << nBlock;
        }
      }
    }
    // Told from the bytes in small blocks too.
    TextReadReport report;
    EXPECT_EQ(DecodeText(form.bytes, {}, &report, 19), DecodeText(form.bytes, Named(form.nEncoding), nullptr));
    EXPECT_EQ(report.nEncoding, form.nEncoding);
  }
}

class ReadTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexorin-decode-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    m_dir = tmpl;
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = m_dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  std::filesystem::path m_dir;
};

// Files of several read blocks; a legacy encoding is found only after UTF-8
// failed, which reads the file again from its start.
TEST_F(ReadTextFileTest, LongFilesInEachEncoding) {
  std::string shiftJis, utf8;
  std::u16string text;
  while (shiftJis.size() < 1'500'000) shiftJis += kPhraseShiftJis, utf8 += kPhraseUtf8, text += kPhrase;
  for (const auto& [bytes, nEncoding] : {std::pair{shiftJis, Enc::kShiftJis}, std::pair{utf8, Enc::kUtf8}}) {
    TextReadReport report;
    EXPECT_TRUE(ReadTextFile(Write("long.txt", bytes), {}, &report) == text);
    EXPECT_EQ(report.nEncoding, nEncoding);
  }
  // A bad byte deep in a UTF-8 file (in place of a line break) is where
  // UTF-8 stops; the legacy encodings stop far earlier.
  const std::size_t nAt = 1000 * kPhraseUtf8.size() + kPhraseUtf8.find('\n');
  utf8[nAt] = '\xFF';
  TextReadReport report;
  EXPECT_TRUE(ReadTextFile(Write("bad.txt", utf8), {}, &report).empty());
  EXPECT_EQ(report.nStatus, TextReadReport::kUndecodable);
  EXPECT_EQ(BadOffset(report, Enc::kUtf8), static_cast<long long>(nAt));
  EXPECT_LT(BadOffset(report, Enc::kShiftJis), 100);
}

// A long UTF-8 text is decoded in two halves side by side: a bad byte
// anywhere (before, at and after the middle, or two of them) is reported at
// its own offset, the first of two; replaced, the text is what one decoder
// makes of the whole.
TEST_F(ReadTextFileTest, LongUtf8InTwoHalves) {
  std::string good;
  while (good.size() < 3'000'000) good += kPhraseUtf8 + "\xF0\x9F\x98\x80\xC3\xA9 x\r\n";
  const std::size_t nMiddle = good.size() / 2;
  for (const std::vector<std::size_t>& lstBad : std::vector<std::vector<std::size_t>>{
           {}, {5}, {nMiddle - 2}, {nMiddle - 1}, {nMiddle}, {nMiddle + 1}, {nMiddle + 3}, {good.size() - 1},
           {nMiddle + 1, 5}, {nMiddle + 2, nMiddle - 3}}) {
    std::string bytes = good;
    for (std::size_t nAt : lstBad) bytes[nAt] = '\xFF';
    const std::string what = lstBad.empty() ? "good" : "bad at " + std::to_string(lstBad[0]);
    std::size_t nBad = 0;
    const std::optional<std::u16string> expected = DecodeUtf8(bytes, &nBad);
    std::u16string replaced;
    bool bBad = false;
    const std::unique_ptr<StreamDecoder> pWhole = MakeUtf8Decoder(true);
    pWhole->Decode(bytes, true, replaced, &bBad);
    const std::filesystem::path file = Write("long.txt", bytes);
    for (const bool bFromFile : {true, false}) {
      TextReadReport report;
      const std::u16string text = bFromFile ? ReadTextFile(file, Named(Enc::kUtf8), &report)
                                            : DecodeText(bytes, Named(Enc::kUtf8), &report);
      EXPECT_EQ(report.nStatus, expected ? TextReadReport::kOk : TextReadReport::kUndecodable) << what;
      if (expected) {
        EXPECT_TRUE(text == *expected) << what;
      } else {
        EXPECT_EQ(BadOffset(report, Enc::kUtf8), static_cast<long long>(nBad)) << what;
      }
      const std::u16string withReplacement = bFromFile ? ReadTextFile(file, Named(Enc::kUtf8, true), &report)
                                                       : DecodeText(bytes, Named(Enc::kUtf8, true), &report);
      EXPECT_TRUE(withReplacement == replaced) << what;
      EXPECT_EQ(report.nReplaced, pWhole->Replaced()) << what;
    }
  }
}

// A pipe cannot be read twice: it is read whole, then told and decoded.
TEST_F(ReadTextFileTest, PipeInALegacyEncoding) {
  std::string bytes;
  std::u16string text;
  for (int i = 0; i < 30'000; ++i) bytes += kPhraseEucJp, text += kPhrase;
  const std::filesystem::path fifo = m_dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(fifo, std::ios::binary) << bytes; });
  TextReadReport report;
  const std::u16string got = ReadTextFile(fifo, {}, &report);
  writer.join();
  EXPECT_TRUE(got == text);
  EXPECT_EQ(report.nEncoding, Enc::kEucJp);
  EXPECT_TRUE(report.bGuessed);
}

TEST_F(ReadTextFileTest, OpenAndReadErrors) {
  TextReadReport report;
  EXPECT_TRUE(ReadTextFile(m_dir / "missing.txt", {}, &report).empty());
  EXPECT_EQ(report.nStatus, TextReadReport::kCannotOpen);
  EXPECT_EQ(report.nErrno, ENOENT);
  ReadTextFile(m_dir, {}, &report);
  EXPECT_EQ(report.nStatus, TextReadReport::kCannotOpen);
  EXPECT_EQ(report.nErrno, EISDIR);
  // This process's memory at address 0 opens but cannot be read.
  ReadTextFile("/proc/self/mem", {}, &report);
  if (report.nStatus == TextReadReport::kCannotOpen) GTEST_SKIP() << "no /proc/self/mem to read";
  EXPECT_EQ(report.nStatus, TextReadReport::kReadError);
  EXPECT_NE(report.nErrno, 0);
  EXPECT_EQ(report.nReadOffset, 0u);
}

}  // namespace
}  // namespace lexorin
