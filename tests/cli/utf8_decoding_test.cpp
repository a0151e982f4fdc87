// UTF-8 decoding, in memory and straight from a file, against a plain
// decoder that takes one code point at a time by the table of RFC 3629.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

#include "cli_runner.h"
#include "utf8.h"
#include "utf8_file.h"

namespace lexorin::test {
namespace {

struct Decoded {
  std::optional<std::u16string> text;
  std::size_t nBad = 0;
};

// The reference: well-formed byte sequences as RFC 3629's table lists them.
Decoded ReferenceDecode(std::string_view bytes) {
  struct Form {
    unsigned char leadLo, leadHi, secondLo, secondHi;
    int nLen;
  };
  static constexpr Form kForms[] = {
      {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
      {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
      {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  Decoded result;
  std::u16string text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[i + k]); };
    const Form* pForm = nullptr;
    for (const Form& form : kForms)
      if (at(0) >= form.leadLo && at(0) <= form.leadHi) pForm = &form;
    bool bGood = pForm && bytes.size() - i >= static_cast<std::size_t>(pForm->nLen);
    if (bGood && pForm->nLen > 1) bGood = at(1) >= pForm->secondLo && at(1) <= pForm->secondHi;
    for (int k = 2; bGood && k < pForm->nLen; ++k) bGood = at(k) >= 0x80 && at(k) <= 0xBF;
    if (!bGood) {
      result.nBad = i;
      return result;
    }
    char32_t cp = pForm->nLen == 1 ? at(0) : at(0) & (0x7F >> pForm->nLen);
    for (int k = 1; k < pForm->nLen; ++k) cp = cp << 6 | (at(k) & 0x3F);
    if (cp >= 0x10000) {
      text += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      text += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      text += static_cast<char16_t>(cp);
    }
    i += static_cast<std::size_t>(pForm->nLen);
  }
  result.text = std::move(text);
  return result;
}

// Random text in the shapes the decoder's quick paths look for: runs of
// ASCII of every length around sixteen, runs of Japanese, characters of
// every length and at the edges of the table, and now and then a broken
// or cut-short sequence.
std::string RandomUtf8(std::mt19937& rng, std::size_t nBytes, bool bBroken) {
  static const std::string kPieces[] = {
      "\xE3\x83\x86",     "\xE6\xBC\xA2",     "\xE3\x80\x81",     "\xEF\xBC\x88", "\xE0\xA0\x80", "\xED\x9F\xBF",
      "\xEE\x80\x80",     "\xEF\xBF\xBF",     "\xC2\x80",         "\xDF\xBF",     "\xC3\xA9",     "\xF0\x90\x80\x80",
      "\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80", "\xE1\x80\x80",     "\xEC\xBF\xBF",
  };
  static const std::string kBroken[] = {
      "\xE0\x80\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xE6\xBC", "\xE6", "\xE6\x41\x80",
      "\xE6\xBC\x41", "\x80",         "\xBF",         "\xC0\x80",     "\xC1\xBF", "\xF5\x80\x80\x80",
      "\xF4\x90\x80\x80", "\xF0\x8F\xBF\xBF", "\xFF", "\xC2",
  };
  std::string bytes;
  while (bytes.size() < nBytes) {
    switch (rng() % 4) {
      case 0:
        bytes.append(rng() % 34, static_cast<char>('a' + rng() % 26));
        break;
      case 1:
        for (std::size_t k = rng() % 12; k > 0; --k) bytes += kPieces[rng() % 4];
        break;
      default:
        bytes += kPieces[rng() % std::size(kPieces)];
    }
    if (bBroken && rng() % 400 == 0) bytes += kBroken[rng() % std::size(kBroken)];
  }
  return bytes;
}

void ExpectSameDecoding(std::string_view bytes, const std::string& what) {
  const Decoded expected = ReferenceDecode(bytes);
  std::size_t nBad = 0;
  const std::optional<std::u16string> text = cli::DecodeUtf8(bytes, &nBad);
  ASSERT_EQ(text.has_value(), expected.text.has_value()) << what;
  if (text)
    EXPECT_TRUE(*text == *expected.text) << what;
  else
    EXPECT_EQ(nBad, expected.nBad) << what;
}

TEST(Utf8Decoding, MatchesThePlainDecoder) {
  std::mt19937 rng(7);
  for (int nCase = 0; nCase < 400; ++nCase) {
    const std::string bytes = RandomUtf8(rng, rng() % 3000, nCase % 2 == 1);
    ExpectSameDecoding(bytes, "case " + std::to_string(nCase));
    // Every way of cutting the end short.
    for (std::size_t nCut = 1; nCut <= 4 && nCut <= bytes.size(); ++nCut)
      ExpectSameDecoding(std::string_view(bytes).substr(0, bytes.size() - nCut),
                         "case " + std::to_string(nCase) + " less " + std::to_string(nCut));
  }
  // Long enough for two threads.
  for (int nCase = 0; nCase < 4; ++nCase)
    ExpectSameDecoding(RandomUtf8(rng, 2 * cli::kTwoThreadDecodeBytes + 100, nCase % 2 == 1),
                       "long case " + std::to_string(nCase));
}

TEST(Utf8Decoding, WholeCharactersLength) {
  const struct {
    std::string bytes;
    std::size_t nWhole;
  } kCases[] = {
      {"", 0},
      {"ab", 2},
      {"a\xE6\xBC\xA2", 4},
      {"a\xE6\xBC", 1},
      {"a\xE6", 1},
      {"a\xF0\x9F\x98", 1},
      {"a\xF0\x9F\x98\x80", 5},
      {"a\xC3", 1},
      {"\x80\x80\x80\x80", 4},  // no lead among the last four: for the decoder to refuse
      {"\xBC\xA2", 2},
  };
  for (const auto& c : kCases) EXPECT_EQ(cli::WholeCharactersLength(c.bytes), c.nWhole) << c.bytes.size();
}

// Reading a file a block at a time gives what decoding its bytes gives,
// with bad sequences at block ends, at the cut between the halves and at
// the end of the file, after a mark or not, whatever size it was said to have.
TEST(Utf8File, GivesWhatDecodingTheBytesGives) {
  TempDir dir;
  std::mt19937 rng(11);
  const std::string good = RandomUtf8(rng, 2 * cli::kTwoThreadDecodeBytes + 7, false);
  const std::size_t nBlock = cli::kUtf8ReadBlockBytes, nMiddle = good.size() / 2;
  std::vector<std::size_t> breaks = {0, 1, nMiddle - 1, nMiddle, nMiddle + 1, good.size() - 2, good.size() - 1};
  for (std::size_t nAt : {nBlock - 2, nBlock - 1, nBlock, 3 * nBlock + 1, nMiddle + nBlock - 1}) breaks.push_back(nAt);
  struct Variant {
    std::string bytes;
    std::string what;
  };
  std::vector<Variant> variants = {{good, "good"}};
  for (std::size_t nAt : breaks) {
    std::string broken = good;
    broken[nAt] = '\xFF';
    variants.push_back({broken, "0xFF at " + std::to_string(nAt)});
    variants.push_back({good.substr(0, nAt), "cut at " + std::to_string(nAt)});
  }
  for (const Variant& v : variants) {
    for (const std::size_t nBegin : {std::size_t{0}, std::size_t{3}}) {
      const std::string file = std::string(nBegin, 'm') + v.bytes;
      WriteFileBytes(dir / "in.txt", file);
      std::size_t nBad = 0;
      const std::optional<std::u16string> expected = cli::DecodeUtf8(std::string_view(file).substr(nBegin), &nBad);
      for (const std::size_t nSaid : {file.size(), file.size() + 10, file.size() / 2, std::size_t{0}}) {
        const int fd = ::open((dir / "in.txt").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const cli::Utf8FileText got = cli::DecodeUtf8File(fd, nBegin, nSaid);
        ::close(fd);
        const std::string what = v.what + ", from " + std::to_string(nBegin) + ", size said " + std::to_string(nSaid);
        if (expected) {
          ASSERT_EQ(got.status, cli::Utf8FileText::kOk) << what;
          EXPECT_TRUE(got.text == *expected) << what;
        } else {
          ASSERT_EQ(got.status, cli::Utf8FileText::kBadSequence) << what;
          EXPECT_EQ(got.nBadOffset, nBegin + nBad) << what;
        }
      }
    }
  }
}

TEST(Utf8File, ReadErrorIsReported) {
  TempDir dir;
  WriteFileBytes(dir / "in.txt", std::string(3 * cli::kTwoThreadDecodeBytes, 'a'));
  const int fd = ::open((dir / "in.txt").c_str(), O_WRONLY | O_CLOEXEC);  // not open for reading
  ASSERT_GE(fd, 0);
  for (const std::size_t nSaid : {std::size_t{10}, 3 * cli::kTwoThreadDecodeBytes}) {
    const cli::Utf8FileText got = cli::DecodeUtf8File(fd, 0, nSaid);
    EXPECT_EQ(got.status, cli::Utf8FileText::kReadError) << nSaid;
    EXPECT_EQ(got.nErrno, EBADF) << nSaid;
  }
  ::close(fd);
}

// The tool reads a long UTF-8 file straight from it and names the offset
// of a bad sequence in the file, past a mark.
TEST(CliInput, LongUtf8FileWithABadSequence) {
  TempDir dir;
  std::string text;
  while (text.size() < 3 * cli::kTwoThreadDecodeBytes) text += "テスト、";
  const std::size_t nBadAt = text.size() / 2 + 5;
  std::string broken = "\xEF\xBB\xBF" + text;
  broken[3 + nBadAt] = 'x';  // a continuation byte replaced: the character it was in is bad
  WriteFileBytes(dir / "bad.txt", broken);
  const CliResult bad = RunCli("analyze '" + (dir / "bad.txt").string() + "'");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("not valid UTF-8 (bad byte sequence at offset " + std::to_string(3 + nBadAt - 2) + ")"),
            std::string::npos)
      << bad.err;
  WriteFileBytes(dir / "good.txt", "\xEF\xBB\xBF" + text);
  const CliResult good = RunCli("analyze '" + (dir / "good.txt").string() + "'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "テスト\tカタカナ\t3\t" + std::to_string(text.size() / 12) + "\n");
}

}  // namespace
}  // namespace lexorin::test
