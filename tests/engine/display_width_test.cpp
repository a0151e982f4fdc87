#include "text/display_width.h"

#include <gtest/gtest.h>

#include <string>

#include "text/utf8_text.h"

namespace lexorin {
namespace {

std::string Utf8(const std::u16string& s) {
  std::string out;
  AppendUtf8(out, s);
  return out;
}

TEST(DisplayWidth, ColumnsOfTerminalText) {
  const struct {
    std::u16string text;
    std::size_t nColumns;
  } cases[] = {
      {u"abc", 3},
      {u"テスト", 6},
      {u"ﾃｽﾄ", 3},           // half-width katakana
      {u"ＡＢ", 4},           // full-width letters
      {u"か\u3099", 2},      // a combining voiced mark takes no column
      {u"e\u0301", 1},
      {u"\u200B\uFEFF", 0},  // format characters
      {u"𠮷", 2},            // a surrogate pair: one wide character
      {u"\U0001F600", 2},
      {u"\xD800x", 2},       // a lone surrogate is written as U+FFFD
      {u"\u3000", 2},        // ideographic space
      {u"\u00E9\u00D7", 2},  // Latin-1, ambiguous width: one column each
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayWidth(c.text), c.nColumns) << Utf8(c.text);
}

}  // namespace
}  // namespace lexorin
