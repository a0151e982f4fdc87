// Folding terms that differ only in blanks at their ends.
//
// The analysis keeps the first blank after a run on the term's text, so
// 「パッケージ」 and 「パッケージ」 followed by a TAB are two terms. A
// glossary entry never begins or ends with a blank: where terms are merged
// across documents, scored against a reference, counted into a count file or
// written for terminology tools, they are folded by their text with leading
// and trailing blanks removed. The blanks are the code units of class
// CC_BLANK (char_class.h): tab, space, | and the ideographic space.
#pragma once

#include <string_view>

#include "analysis/term_engine.h"

namespace lexorin {

// The text without the blanks at its start and its end.
std::u16string_view StripBlanks(std::u16string_view strText) noexcept;

// One entry per distinct stripped text, in the order in which each stripped
// text first appears among the entries given:
// - its frequency is the sum of theirs;
// - its occurrences are all of theirs in ascending position, each moved
//   forward by the blanks stripped off the front of its entry's text, so it
//   still marks where the stripped text begins;
// - its kind is that of the entry whose first occurrence comes first in the
//   text (entries without occurrences come after all others; among equals,
//   the first given);
// - a stripped text shorter than two code units is dropped, as the
//   analysis drops such candidates.
// An engine's store folded this way keeps its positions valid in that
// engine's text, so context lines can still be cut for it.
TermStore FoldBlanks(TermStore&& terms);
// The same for entries a view points at (left unchanged), e.g. the terms a
// list shows, in the view's order.
TermStore FoldBlanks(const TermView& terms);

}  // namespace lexorin
