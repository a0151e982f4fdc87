// The terms of a TBX termbase, read with expat.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

// The text of every <term> element, in document order: of TBX-Basic's
// <martif> form (ISO 30042:2008) and of the <tbx> form (ISO 30042:2019)
// alike, since both name the element term. A term whose nearest xml:lang
// (on it or an enclosing element, such as its langSet or langSec) names
// another language than Japanese ("ja", "ja-JP", ...) is left out; one with
// no xml:lang around it is kept. The text is XML already decoded (read with
// text_decoding.h), so an encoding declaration in it is not followed.
// External entities and DTDs are never fetched. false, with a message that
// starts with "line N: ", when the text is not well-formed XML.
bool ReadTbxTerms(std::u16string_view strText, std::vector<std::u16string>* pTerms, std::string* pError);

}  // namespace lexorin
