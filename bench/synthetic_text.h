// Mixed Japanese text made from a fixed vocabulary with a fixed seed, so every
// run measures the same input: kanji compounds, katakana loanwords, particles,
// inflected endings, Latin product names with versions, digits, punctuation,
// brackets and line breaks.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>

namespace lexorin::bench {

inline std::u16string MakeSyntheticJapanese(std::size_t nCodeUnits, unsigned seed = 20261215) {
  static constexpr std::array<std::u16string_view, 24> kNouns = {
      u"形態素解析", u"自然言語処理", u"専門用語", u"抽出", u"日本語", u"文章", u"辞書", u"候補",
      u"キーワード", u"データベース", u"アルゴリズム", u"テキスト", u"サーバー", u"コンピュータ", u"翻訳者", u"研究",
      u"頻度", u"用語集", u"ツール", u"索引", u"検索エンジン", u"品詞", u"複合語", u"東京都内"};
  static constexpr std::array<std::u16string_view, 14> kParticles = {
      u"の", u"が", u"を", u"に", u"は", u"で", u"と", u"も", u"から", u"について", u"による", u"として", u"など", u"や"};
  static constexpr std::array<std::u16string_view, 10> kEndings = {
      u"する。", u"です。", u"である。", u"した。", u"されている。", u"できる。", u"ではない。", u"のためのもの。",
      u"ようになった。", u"だろう。"};
  static constexpr std::array<std::u16string_view, 8> kExtras = {
      u"Lexorin 2.1", u"UTF-16", u"ＤＮＡ鑑定", u"「重要」", u"（注）", u"3.14", u"この問題", u"お茶"};
  std::mt19937 rng(seed);
  auto pick = [&rng](const auto& list) { return list[rng() % list.size()]; };
  std::u16string text;
  text.reserve(nCodeUnits + 64);
  while (text.size() < nCodeUnits) {
    const int nClauses = 1 + static_cast<int>(rng() % 3);
    for (int c = 0; c < nClauses; ++c) {
      text += pick(kNouns);
      if (rng() % 4 == 0) text += pick(kExtras);
      text += pick(kParticles);
      text += pick(kNouns);
      text += c + 1 < nClauses ? u"、" : u"";
    }
    text += pick(kEndings);
    if (rng() % 6 == 0) text += u"\r\n";
  }
  text.resize(nCodeUnits);
  return text;
}

}  // namespace lexorin::bench
