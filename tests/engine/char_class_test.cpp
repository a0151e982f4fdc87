/*
 * Pins down how ClassifyChar sorts single UTF-16 code units into character classes, and which
 * kinds KindName has a name for. A table checks chosen units, many of them at the edges of a
 * range. A sweep over the whole 16-bit range then fixes the size of the delimiter class, which the
 * table alone could not do.
 */
#include <gtest/gtest.h>

#include "analysis/term_engine.h"

namespace lexorin {
namespace {

struct ClassCase {
  char16_t u;
  int expected;
};

// Brackets are not treated alike: the closing U+3011 is a delimiter and the opening U+3010 is
// CC_OTHER, while both ASCII braces are delimiters. Surrogates are classified unit by unit, so a
// character outside the 16-bit range never counts as kanji.
TEST(ClassifyChar, TableOfCodeUnits) {
  const ClassCase cases[] = {
      {u'\n', CC_DELIM},      {u'\r', CC_DELIM},      {u'"', CC_DELIM},       {u'(', CC_DELIM},
      {u'}', CC_DELIM},       {0x3011, CC_DELIM},     {0x3010, CC_OTHER},     {0xFF5D, CC_DELIM},
      {0xFF5B, CC_OTHER},     {0x3017, CC_DELIM},     {0x3016, CC_OTHER},     {0x3019, CC_DELIM},
      {0x3018, CC_OTHER},     {0x2046, CC_DELIM},     {0x2045, CC_OTHER},     {0x226A, CC_DELIM},
      {u',', CC_HALF_PUNCT},  {u'.', CC_HALF_PUNCT},  {u'、', CC_FULL_PUNCT}, {0xFF0E, CC_FULL_PUNCT},
      {u'\t', CC_BLANK},      {u' ', CC_BLANK},       {u'|', CC_BLANK},       {0x3000, CC_BLANK},
      {u'-', CC_HYPHEN},      {u'0', CC_HALF_DIGIT},  {u'9', CC_HALF_DIGIT},  {u'A', CC_HALF_ALPHA},
      {u'z', CC_HALF_ALPHA},  {u'^', CC_HALF_ALPHA},  {u'_', CC_HALF_ALPHA},  {u'`', CC_HALF_ALPHA},
      {u'\'', CC_HALF_ALPHA}, {u'\\', CC_OTHER},      {u'@', CC_OTHER},       {u'{', CC_DELIM},
      {0xFF10, CC_FULL_DIGIT}, {0xFF19, CC_FULL_DIGIT}, {0xFF21, CC_FULL_ALPHA}, {0xFF5A, CC_FULL_ALPHA},
      {0xFF20, CC_OTHER},     {0x3040, CC_HIRAGANA},  {0x309F, CC_HIRAGANA},  {0x30A0, CC_KATAKANA},
      {u'・', CC_KATAKANA},   {u'ー', CC_KATAKANA},   {0x30FF, CC_KATAKANA},  {u'々', CC_KANJI},
      {0x4E00, CC_KANJI},     {0x9FFF, CC_KANJI},     {0x3006, CC_OTHER},     {0x3007, CC_OTHER},
      {0x3400, CC_OTHER},     {0xF900, CC_OTHER},     {0xFF61, CC_OTHER},     {0xFF01, CC_OTHER},
      {0xD800, CC_OTHER},     {0xDFFF, CC_OTHER},     {0x0000, CC_OTHER},     {0xFFFF, CC_OTHER},
  };
  for (const ClassCase& c : cases)
    EXPECT_EQ(CTermEngine::ClassifyChar(c.u), c.expected) << "U+" << std::hex << int(c.u);
}

// The delimiter class holds exactly the 34 code units listed for it.
TEST(ClassifyChar, DelimiterClassHas34Members) {
  // The counter is wider than char16_t, because a 16-bit one would wrap from 0xFFFF to 0 and the
  // loop would not end.
  int n = 0;
  for (std::uint32_t u = 0; u <= 0xFFFF; ++u) n += CTermEngine::ClassifyChar(static_cast<char16_t>(u)) == CC_DELIM;
  EXPECT_EQ(n, 34);
}

// A kind outside the range gives an empty name, not an error; 5 and 14 are its nearest neighbours.
TEST(KindName, NamesKindsSixToThirteenOnly) {
  EXPECT_EQ(KindName(6), u"半角数字");
  EXPECT_EQ(KindName(9), u"全角英字");
  EXPECT_EQ(KindName(12), u"漢字");
  EXPECT_EQ(KindName(TK_COMPOUND), u"複合語");
  for (int k : {-1, 0, 1, 2, 5, 14, 100}) EXPECT_TRUE(KindName(k).empty()) << k;
}

}  // namespace
}  // namespace lexorin
