// The leading function words that prefix trimming removes: particles,
// conjunctions, adverbs, demonstratives and their combinations, and a few
// kanji prefixes. One row per line: the beginning, then how many code units
// come off the start of a text when this row is the longest one that matches
// it. The cut is the beginning's length, except that a cut of 0 ("shields")
// removes nothing and keeps the shorter rows out (でき keeps でき上がり whole
// instead of losing で).
// Rows are grouped by their first code unit; within a group a longer row
// follows the shorter rows it overrides.
#pragma once

#include "analysis/rules/affix_index.h"

namespace lexorin {

inline constexpr AffixRule kBeginningRules[] = {
    // beginning with あ
    {u"あの", 2},
    {u"あのまま", 4},
    {u"あの時", 3},
    {u"ある", 2},
    {u"あるいは", 4},
    {u"ある日", 3},
    // beginning with い
    {u"いかなる", 4},
    {u"いる", 2},
    // beginning with お
    {u"おそらく", 4},
    {u"および", 3},
    // beginning with か
    {u"かつ", 2},
    // beginning with が
    {u"が", 1},
    {u"がた", 0},  // shields
    // beginning with き
    {u"きっと", 3},
    // beginning with く
    {u"くせ", 2},
    // beginning with け
    {u"けれども", 4},
    // beginning with こ
    {u"こう", 2},
    {u"この", 2},
    {u"このまま", 4},
    {u"この上", 3},
    {u"この時", 3},
    {u"この際", 3},
    {u"これら", 3},
    // beginning with さ
    {u"さらに", 3},
    // beginning with し
    {u"しかし", 3},
    {u"しかも", 3},
    {u"しきりに", 4},
    {u"しまいに", 4},
    // beginning with す
    {u"すぐ", 2},
    {u"すなわち", 4},
    {u"すると", 3},
    // beginning with ぜ
    {u"ぜひ", 2},
    // beginning with そ
    {u"そう", 2},
    {u"そうして", 4},
    {u"そして", 3},
    {u"その", 2},
    {u"そのまま", 4},
    {u"その上", 3},
    {u"その他", 3},
    {u"その時", 3},
    {u"その際", 3},
    {u"それから", 4},
    {u"それぞれ", 4},
    {u"それども", 4},
    {u"それら", 3},
    // beginning with た
    {u"たしかに", 4},
    {u"ただ", 2},
    {u"ただし", 3},
    // beginning with だ
    {u"だから", 3},
    {u"だが", 2},
    {u"だけ", 2},
    // beginning with つ
    {u"つまり", 3},
    // beginning with で
    {u"で", 1},
    {u"であった", 4},
    {u"でき", 0},  // shields
    {u"できる", 3},
    {u"です", 0},  // shields
    {u"でする", 3},
    {u"でなる", 3},
    {u"でも", 2},
    {u"でよる", 3},
    // beginning with と
    {u"とあの", 3},
    {u"という", 3},
    {u"ときる", 3},
    {u"とこの", 3},
    {u"ところが", 4},
    {u"とされる", 4},
    {u"として", 3},
    {u"とする", 3},
    {u"とその", 3},
    {u"とどの", 3},
    {u"となっている", 6},
    {u"となる", 3},
    {u"とは", 2},
    {u"とほぼ", 3},
    {u"とも", 2},
    {u"とよる", 3},
    {u"とを", 2},
    // beginning with ど
    {u"どう", 2},
    {u"どの", 2},
    {u"どの時", 3},
    {u"どれら", 3},
    // beginning with な
    {u"なお", 2},
    {u"なぜ", 2},
    {u"など", 2},
    // beginning with に
    {u"における", 4},
    {u"にきる", 3},
    {u"にする", 3},
    {u"になる", 3},
    {u"には", 2},
    {u"による", 3},
    // beginning with の
    {u"の", 1},
    {u"のう", 0},  // shields
    {u"のは", 2},
    {u"のまま", 3},
    {u"のみ", 2},
    // beginning with は
    {u"は", 1},
    {u"はじめとする", 6},
    {u"はっ", 0},  // shields
    // beginning with ほ
    {u"ほど", 2},
    // beginning with ま
    {u"また", 2},
    // beginning with も
    {u"もあの", 3},
    {u"もう", 2},
    {u"もこの", 3},
    {u"もし", 2},
    {u"もその", 3},
    {u"もっとも", 4},
    {u"もどの", 3},
    // beginning with や
    {u"やあの", 3},
    {u"やこの", 3},
    {u"やその", 3},
    {u"やどの", 3},
    // beginning with よ
    {u"ように", 3},
    {u"よりも", 3},
    // beginning with わ
    {u"われわれ", 4},
    // beginning with を
    {u"を", 1},
    // beginning with the katakana middle dot U+30FB
    {u"・", 1},
    // beginning with 上
    {u"上記", 2},
    // beginning with 以
    {u"以上", 2},
    {u"以下", 2},
    {u"以前", 2},
    // beginning with 前
    {u"前記", 2},
    // beginning with 各
    {u"各", 1},
    {u"各々", 2},
    {u"各各", 2},
    {u"各種", 2},
    // beginning with 当
    {u"当該", 2},
    // beginning with 明
    {u"明日", 2},
    // beginning with 特
    {u"特に", 2},
    // beginning with 翌
    {u"翌日", 2},};

}  // namespace lexorin
