// A term list as a TBX-Basic termbase, in the <martif> form of ISO 30042
// (2008) that terminology tools import:
//
//   <termEntry id="t1">            one per row, numbered from 1 in list order
//     <langSet xml:lang="ja">
//       <tig>
//         <term>形態素解析</term>
//         <descrip type="context">…</descrip>  the first context line, blanks
//                                               at its ends removed (if any)
//         <note>freq: 12</note>
//         <note>docs: 3</note>                  a corpus's table
//         <note>ref_freq: 1</note>              tables with keyness
//         <note>ll: 25.47</note>
//         <note>log_ratio: 3.58</note>
//         <note>known</note>                    known terms of a marked table
//
// UTF-8, well-formed XML 1.0: & < > " are written as entities, a CR as
// &#13; (so that a parser does not turn it into LF), and every character
// XML 1.0 forbids (control characters other than TAB, LF and CR, lone
// surrogates, U+FFFE and U+FFFF) as U+FFFD, since no XML 1.0 document can
// hold them in any form.
#pragma once

#include <string>

#include "glossary/term_table.h"

namespace lexorin {

std::string FormatTbx(const TermTable& table);

}  // namespace lexorin
