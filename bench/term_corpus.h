// A term store of many distinct, Japanese-looking terms and the text they
// occur in, made with a fixed seed: kanji compounds, katakana loanwords,
// mixed katakana-kanji compounds, Latin names and versions, full-width
// letters, verbs with hiragana endings and honorific お/ご compounds, each
// term occurring one to a few times between particles and punctuation.
#pragma once

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin::bench {

namespace corpus_detail {

inline constexpr std::u16string_view kKanji =
    u"日本語文章解析処理自然言語形態素辞書候補抽出研究頻度用語索引品詞複合検索情報技術"
    u"計算機科学理論実験結果方法分析統計学習機械翻訳音声認識画像生成変換表現構造意味"
    u"会社業務管理開発設計製品品質試験保守運用環境設定接続通信制御装置部品材料工程"
    u"医療患者診断治療薬剤臨床症状検査病院看護法律契約条項権利義務責任裁判判決証拠"
    u"経済市場価格取引金融銀行投資資本利益損失予算会計税務報告監査株式債券通貨為替"
    u"教育学校授業講義試験成績学生教員課程単位図書館資料論文雑誌出版編集著者読者";
inline constexpr std::u16string_view kKatakana =
    u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    u"ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポャュョッー";
inline constexpr std::array<std::u16string_view, 12> kEndings = {
    u"する", u"した", u"される", u"できる", u"させる", u"しない", u"な", u"的な", u"化する", u"らしい", u"ます", u"たい"};
inline constexpr std::array<std::u16string_view, 14> kJoints = {
    u"の", u"が", u"を", u"に", u"は", u"で", u"と", u"も", u"から", u"について", u"、", u"。", u"や", u"\r\n"};

template <typename Rng>
std::u16string Pick(std::u16string_view pool, int n, Rng& rng) {
  std::u16string s;
  for (int i = 0; i < n; ++i) s += pool[rng() % pool.size()];
  return s;
}

// One new term and its kind.
template <typename Rng>
std::pair<std::u16string, int> MakeTerm(Rng& rng) {
  const unsigned nShape = rng() % 100;
  auto len = [&rng](int nMin, int nMax) { return nMin + static_cast<int>(rng() % static_cast<unsigned>(nMax - nMin + 1)); };
  if (nShape < 45) return {Pick(kKanji, len(2, 6), rng), CC_KANJI};
  if (nShape < 67) {
    std::u16string s = Pick(kKatakana, len(3, 8), rng);
    s[0] = kKatakana[rng() % 45];  // no leading small kana or long mark
    return {s, CC_KATAKANA};
  }
  if (nShape < 75) return {Pick(kKatakana.substr(0, 45), len(2, 4), rng) + Pick(kKanji, len(1, 3), rng), TK_COMPOUND};
  if (nShape < 82) {
    static constexpr std::u16string_view kUpper = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr std::u16string_view kLower = u"abcdefghijklmnopqrstuvwxyz";
    std::u16string s = Pick(kUpper, 1, rng) + Pick(kLower, len(2, 7), rng);
    if (rng() % 2) s += u" " + Pick(u"0123456789", 1, rng) + u"." + Pick(u"0123456789", 1, rng);
    return {s, CC_HALF_ALPHA};
  }
  if (nShape < 85) return {Pick(u"ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ", len(2, 4), rng), CC_FULL_ALPHA};
  if (nShape < 94) return {Pick(kKanji, len(2, 4), rng) + std::u16string(kEndings[rng() % kEndings.size()]), TK_COMPOUND};
  return {std::u16string(rng() % 2 ? u"お" : u"ご") + Pick(kKanji, len(1, 3), rng), CC_KANJI};
}

}  // namespace corpus_detail

// Fills the engine with a text and a store of nTerms distinct entries whose
// occurrences are the terms' real positions in that text.
inline void MakeTermStore(CTermEngine& engine, std::size_t nTerms, unsigned seed = 20261216) {
  using namespace corpus_detail;
  std::mt19937 rng(seed);
  std::vector<std::pair<std::u16string, int>> terms;
  std::unordered_set<std::u16string> seen;
  terms.reserve(nTerms);
  while (terms.size() < nTerms) {
    auto term = MakeTerm(rng);
    if (seen.insert(term.first).second) terms.push_back(std::move(term));
  }
  // Few terms occur often, most once or twice.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const unsigned r = rng() % 100;
    const std::size_t nFreq = r < 55 ? 1 : r < 80 ? 2 : r < 95 ? 3 + rng() % 4 : 8 + rng() % 40;
    order.insert(order.end(), nFreq, i);
  }
  std::shuffle(order.begin(), order.end(), rng);

  std::u16string text;
  std::vector<std::vector<std::int32_t>> positions(terms.size());
  for (std::size_t i : order) {
    positions[i].push_back(static_cast<std::int32_t>(text.size()));
    text += terms[i].first;
    text += kJoints[rng() % kJoints.size()];
  }
  engine.SetText(text);
  engine.m_lstTerms.reserve(terms.size());
  for (std::size_t i = 0; i < terms.size(); ++i) {
    CTermEntry& e = engine.m_lstTerms.emplace_back();
    e.SetText(terms[i].first);
    e.SetKind(terms[i].second);
    e.SetFreq(static_cast<int>(positions[i].size()));
    for (std::int32_t p : positions[i]) e.m_arrOccur.push_back(TermOccurrence{p});
  }
}

}  // namespace lexorin::bench
