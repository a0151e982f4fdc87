// The function-word endings that suffix trimming removes: particles, copula
// and auxiliary endings, demonstratives, adverbs, set phrases and a few kanji
// suffixes. One row per line: the ending, then how many code units come off
// the end of a text when this row is the longest one that matches it.
// The cut is the ending's length except in two kinds of rows:
//   cut 0 ("shields"): nothing is removed, and the shorter rows that would
//     otherwise match stay out (いで keeps 泳いで whole instead of losing で);
//   a partial cut ("cuts only"): only the end of the ending goes (るか loses か).
// Rows are grouped by their last code unit; within a group a longer row
// follows the shorter rows it overrides.
#pragma once

#include "analysis/rules/affix_index.h"

namespace lexorin {

inline constexpr AffixRule kEndingRules[] = {
    // ending in the ideographic space U+3000
    {u"\u3000", 1},
    // ending in あ
    {u"まあ", 2},
    // ending in い
    {u"らしい", 3},
    {u"わけではない", 6},
    {u"くらい", 3},
    // ending in う
    {u"こういう", 4},
    {u"そういう", 4},
    {u"どういう", 4},
    {u"とかいう", 4},
    {u"という", 3},
    {u"こう", 2},
    {u"そう", 2},
    {u"とうとう", 4},
    {u"どう", 2},
    {u"もう", 2},
    {u"でしょう", 4},
    {u"のでしょう", 5},
    {u"んでしょう", 5},
    {u"であろう", 4},
    {u"だろう", 3},
    // ending in え
    {u"さえ", 2},
    {u"にさえ", 3},
    // ending in か
    {u"のではないか", 6},
    {u"そうか", 3},
    {u"どうか", 3},
    {u"であろうか", 5},
    {u"そこか", 3},
    {u"どこか", 3},
    {u"とか", 2},
    {u"なかなか", 4},
    {u"るか", 1},  // cuts only か
    {u"いずれか", 4},
    {u"なんか", 3},
    // ending in が
    {u"が", 1},
    {u"ろが", 0},  // shields
    {u"わが", 2},
    // ending in き
    {u"べき", 2},
    // ending in く
    {u"とにかく", 4},
    {u"らしく", 3},
    {u"ごとく", 3},
    {u"ものではなく", 6},
    {u"ようやく", 4},
    {u"よく", 2},
    {u"しばらく", 4},
    // ending in ぐ
    {u"すぐ", 2},
    // ending in け
    {u"だけ", 2},
    // ending in こ
    {u"ここ", 2},
    {u"そこ", 2},
    {u"どこ", 2},
    // ending in さ
    {u"のさ", 2},
    // ending in ざ
    {u"わざわざ", 4},
    // ending in し
    {u"し", 1},
    {u"こし", 0},  // shields
    {u"さし", 0},  // shields
    {u"すし", 0},  // shields
    {u"つし", 0},  // shields
    {u"るし", 0},  // shields
    {u"んし", 0},  // shields
    // ending in す
    {u"です", 2},
    {u"のです", 3},
    {u"んです", 3},
    {u"なんです", 4},
    // ending in ず
    {u"かかわらず", 5},
    // ending in ぜ
    {u"なぜ", 2},
    // ending in そ
    {u"こそ", 2},
    {u"よそ", 2},
    // ending in ぞ
    {u"どうぞ", 3},
    {u"さぞ", 2},
    {u"なんぞ", 3},
    // ending in た
    {u"こうした", 4},
    {u"そうした", 4},
    {u"どうした", 4},
    {u"でした", 3},
    {u"であった", 4},
    {u"なっていった", 6},
    {u"といった", 4},
    {u"わかった", 4},
    {u"だった", 3},
    {u"ようになった", 6},
    {u"あなた", 3},
    {u"また", 2},
    // ending in だ
    {u"べきだ", 3},
    {u"ただ", 2},
    {u"のだ", 2},
    {u"まだ", 2},
    {u"つもりだ", 4},
    {u"いんだ", 2},  // cuts only んだ
    {u"なんだ", 3},
    // ending in ち
    {u"うち", 2},
    {u"あっち", 3},
    {u"こっち", 3},
    {u"そっち", 3},
    {u"どっち", 3},
    {u"のち", 2},
    {u"すなわち", 4},
    // ending in つ
    {u"いつ", 2},
    {u"かつ", 2},
    // ending in て
    {u"において", 4},
    {u"について", 4},
    {u"にかけて", 4},
    {u"どうして", 4},
    {u"として", 3},
    {u"にして", 3},
    {u"であって", 4},
    {u"とかいって", 5},
    {u"といって", 4},
    {u"かえって", 4},
    {u"にとって", 4},
    {u"によって", 4},
    {u"にて", 2},
    {u"すべて", 3},
    // ending in で
    {u"で", 1},
    {u"いで", 0},  // shields
    {u"こで", 0},  // shields
    {u"ここで", 3},
    {u"そこで", 3},
    {u"どこで", 3},
    {u"とで", 0},  // shields
    {u"あとで", 3},
    {u"ことで", 3},
    {u"ので", 2},
    {u"まで", 2},
    {u"りで", 0},  // shields
    {u"つもりで", 4},
    {u"まるで", 3},
    {u"ろで", 0},  // shields
    {u"ところで", 4},
    {u"んで", 0},  // shields
    // ending in と
    {u"と", 1},
    {u"あと", 0},  // shields
    {u"こと", 2},
    {u"ごと", 0},  // shields
    {u"ざと", 0},  // shields
    {u"わざと", 3},
    {u"っと", 0},  // shields
    {u"きっと", 3},
    {u"さっと", 3},
    {u"すっと", 3},
    {u"ずっと", 3},
    {u"そっと", 3},
    {u"どっと", 3},
    {u"ふっと", 3},
    {u"もっと", 3},
    {u"ちょっと", 4},
    {u"ふと", 2},
    // ending in ど
    {u"ちょうど", 4},
    {u"など", 2},
    {u"ほど", 2},
    {u"よほど", 3},
    {u"けれど", 3},
    {u"ほとんど", 4},
    // ending in な
    {u"ような", 3},
    {u"あんな", 3},
    {u"こんな", 3},
    {u"そんな", 3},
    {u"どんな", 3},
    // ending in に
    {u"に", 1},
    {u"いに", 0},  // shields
    {u"しまいに", 4},
    {u"くらいに", 4},
    {u"うに", 0},  // shields
    {u"ように", 3},
    {u"しに", 0},  // shields
    {u"ちに", 0},  // shields
    {u"うちに", 3},
    {u"でに", 0},  // shields
    {u"ついでに", 4},
    {u"のに", 2},
    {u"もに", 0},  // shields
    {u"ともに", 3},
    {u"さらに", 3},
    // ending in ね
    {u"ね", 1},
    {u"かね", 0},  // shields
    {u"のね", 2},
    // ending in の
    {u"の", 1},
    {u"あの", 2},
    {u"この", 2},
    {u"その", 2},
    {u"との", 2},
    {u"どの", 2},
    {u"などの", 3},
    {u"もの", 2},
    {u"いつもの", 4},
    // ending in は
    {u"は", 1},
    {u"いは", 0},  // shields
    {u"あるいは", 4},
    // ending in ば
    {u"ならば", 3},
    {u"どうすれば", 5},
    {u"とすれば", 4},
    {u"によれば", 4},
    // ending in ひ
    {u"ぜひ", 2},
    // ending in び
    {u"たび", 2},
    {u"および", 3},
    {u"ならび", 3},
    // ending in へ
    {u"へ", 1},
    // ending in ま
    {u"ときたま", 4},
    {u"まま", 2},
    // ending in み
    {u"のみ", 2},
    // ending in め
    {u"ため", 2},
    // ending in も
    {u"も", 1},
    {u"かも", 2},
    {u"とても", 3},
    {u"ちっとも", 4},
    {u"にも", 2},
    {u"いかにも", 4},
    // ending in や
    {u"や", 1},
    {u"いや", 0},  // shields
    // ending in ょ
    {u"いっしょ", 4},
    // ending in よ
    {u"いよいよ", 4},
    // ending in ら
    {u"から", 2},
    {u"ながら", 3},
    {u"いながら", 4},
    {u"笑いながら", 3},  // cuts only ながら
    {u"かしら", 3},
    {u"たら", 2},
    {u"いたら", 0},  // shields
    {u"したら", 0},  // shields
    {u"としたら", 4},
    {u"ったら", 0},  // shields
    {u"どちら", 3},
    {u"なら", 2},
    {u"これら", 3},
    {u"それら", 3},
    {u"どれら", 3},
    // ending in り
    {u"であり", 3},
    {u"おり", 2},
    {u"とおり", 0},  // shields
    {u"しっかり", 4},
    {u"すっかり", 4},
    {u"かなり", 3},
    {u"やはり", 3},
    {u"あまり", 3},
    {u"あんまり", 4},
    {u"つもり", 3},
    {u"より", 2},
    // ending in る
    {u"である", 3},
    {u"ができる", 4},
    {u"もできる", 4},
    {u"における", 4},
    {u"となる", 3},
    {u"いわゆる", 4},
    {u"による", 3},
    {u"いわれる", 4},
    // ending in れ
    {u"くれ", 2},
    {u"おくれ", 0},  // shields
    {u"これ", 2},
    {u"おこれ", 0},  // shields
    {u"いずれ", 3},
    {u"それ", 2},
    {u"おそれ", 0},  // shields
    {u"それぞれ", 4},
    {u"どれ", 2},
    {u"おどれ", 0},  // shields
    // ending in ろ
    {u"のところ", 4},
    // ending in を
    {u"を", 1},
    {u"のを", 2},
    // ending in ん
    {u"だんだん", 4},
    {u"なん", 2},
    // ending in the katakana middle dot U+30FB
    {u"・", 1},
    // ending in 上
    {u"上", 1},
    {u"以上", 2},
    // ending in 下
    {u"以下", 2},
    // ending in 中
    {u"中", 1},
    {u"卒中", 0},  // shields
    // ending in 他
    {u"その他", 3},
    {u"やその他", 4},
    // ending in 内
    {u"内", 1},
    {u"以内", 2},
    // ending in 及
    {u"及", 1},
    {u"普及", 0},  // shields
    // ending in 士
    {u"同士", 2},
    // ending in 外
    {u"以外", 2},
    // ending in 時
    {u"この時", 3},
    {u"その時", 3},
    // ending in 果
    {u"あの結果", 4},
    {u"この結果", 4},
    {u"その結果", 4},
    {u"どの結果", 4},
    // ending in 様
    {u"同様", 2},
    // ending in 満
    {u"未満", 2},
    // ending in 独
    {u"単独", 2},
    // ending in 等
    {u"等", 1},
    // ending in 約
    {u"約", 1},
    // ending in 製
    {u"社製", 2},
    // ending in 身
    {u"自身", 2},};

}  // namespace lexorin
