// Where the check boxes' labels may break. Japanese sets no spaces between
// words, and a line broken at any character splits words (「以外のも／のを」):
// each label is listed as its phrases, '|' between them, and a wrapped
// label breaks only there (or at its own line break).
#pragma once

#include <string_view>

namespace lexorin::ui {

inline constexpr std::u16string_view kLabelPhrases[] = {
    u"抽出結果から、|スペースと\n|英数字列で|構成される|ものを|除く",
    u"抽出結果から、|名詞と|複合語|以外の|ものを|なるべく|除く",
};

}  // namespace lexorin::ui
