// UTF-8 decoding against a plain decoder that takes one code point at a time
// by the table of RFC 3629, and the encoding back.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

#include "text/utf8_text.h"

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
  const std::optional<std::u16string> text = DecodeUtf8(bytes, &nBad);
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
  // Long enough for many of the decoder's own blocks.
  for (int nCase = 0; nCase < 4; ++nCase)
    ExpectSameDecoding(RandomUtf8(rng, 200'000 + 100, nCase % 2 == 1), "long case " + std::to_string(nCase));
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
  for (const auto& c : kCases) EXPECT_EQ(WholeCharactersLength(c.bytes), c.nWhole) << c.bytes.size();
}

// A bad sequence is replaced as one U+FFFD: its lead and the continuation
// bytes that fit it before it went wrong.
TEST(Utf8Decoding, BadSequenceLength) {
  const struct {
    std::string bytes;
    std::size_t nLength;
  } kCases[] = {
      {"\xFF", 1},          {"\x80\x80", 1},         {"\xC0\xAF", 1},     {"\xE6\xBC", 2},
      {"\xE6\xBC\x41", 2},  {"\xE6\x41", 1},         {"\xE0\x80\x80", 1}, {"\xED\xA0\x80", 1},
      {"\xF0\x9F\x98", 3}, {"\xF4\x90\x80\x80", 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(BadSequenceLength(c.bytes), c.nLength) << c.bytes.size();
}

TEST(Utf8Text, Utf8RoundTripAndLoneSurrogateReplacement) {
  std::size_t bad = 0;
  const auto decoded = DecodeUtf8("A\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80", &bad);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(*decoded, u"Aé漢😀");
  EXPECT_EQ(ToUtf8(*decoded), "A\xC3\xA9\xE6\xBC\xA2\xF0\x9F\x98\x80");
  EXPECT_EQ(ToUtf8(u"a\xDC00"), "a\xEF\xBF\xBD");
  EXPECT_FALSE(DecodeUtf8("ok\xF4\x90\x80\x80", &bad));  // above U+10FFFF
  EXPECT_EQ(bad, 2u);
  EXPECT_FALSE(DecodeUtf8("ok\xFF", nullptr));  // no offset asked for
}

// Long texts are decoded in blocks: a surrogate pair or a multi-byte
// character at any place near a block's end comes out whole.
TEST(Utf8Text, Utf8DecodingAcrossBlocks) {
  for (std::size_t nAscii = 4090; nAscii <= 4100; ++nAscii) {
    const std::string bytes = std::string(nAscii, 'a') + "\xF0\x9F\x98\x80\xE6\xBC\xA2" + std::string(9000, 'b');
    std::size_t bad = 0;
    const auto decoded = DecodeUtf8(bytes, &bad);
    ASSERT_TRUE(decoded) << nAscii;
    EXPECT_EQ(*decoded, std::u16string(nAscii, u'a') + u"😀漢" + std::u16string(9000, u'b')) << nAscii;
  }
}

// Random characters of every length come out whole, and a bad sequence
// anywhere is reported at its own offset, the first one when there are two.
TEST(Utf8Text, LongUtf8TextsDecodeAsAWhole) {
  std::mt19937 rng(31);
  const char32_t kPoints[] = {U'a', U'\n', U'é', U'漢', U'ア', U'😀', U'\u07FF', U'\uFFFD', U'\U0010FFFF'};
  std::string bytes;
  std::u16string expected;
  while (bytes.size() < 300'000) {
    const char32_t cp = rng() % 3 ? U'a' + static_cast<char32_t>(rng() % 26) : kPoints[rng() % std::size(kPoints)];
    AppendCodePoint(bytes, cp);
    if (cp >= 0x10000) {
      expected += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      expected += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      expected += static_cast<char16_t>(cp);
    }
  }
  std::size_t nBad = 0;
  const auto decoded = DecodeUtf8(bytes, &nBad);
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(*decoded == expected);

  const std::size_t nMiddle = bytes.size() / 2;
  for (const std::size_t nAt : {std::size_t{5}, nMiddle - 2, nMiddle - 1, nMiddle, nMiddle + 1, nMiddle + 3,
                                bytes.size() - 1}) {
    std::string broken = bytes;
    broken[nAt] = '\xFF';
    ASSERT_FALSE(DecodeUtf8(broken, &nBad));
    // The bad byte, or the start of the character it broke.
    std::size_t nStart = nAt;
    while ((static_cast<unsigned char>(bytes[nStart]) & 0xC0) == 0x80) --nStart;
    EXPECT_EQ(nBad, nStart) << "a bad byte at " << nAt;
    broken[bytes.size() - 1] = '\xFF';
    ASSERT_FALSE(DecodeUtf8(broken, &nBad));
    EXPECT_EQ(nBad, nStart) << "the first of two";
  }
  // A three-byte character cut short in the middle.
  std::string cutShort = std::string(nMiddle - 2, 'x') + "\xE6\xBC" + std::string(nMiddle, 'y');
  ASSERT_FALSE(DecodeUtf8(cutShort, &nBad));
  EXPECT_EQ(nBad, nMiddle - 2);
}

}  // namespace
}  // namespace lexorin::test
