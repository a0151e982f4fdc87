// Concordance lines of one term across the documents of a corpus.
//
// One line per occurrence: the document's number and the position, the
// context on the left, the term as it stands in the text, the context on the
// right. The contexts are cut as the tool's kwic and the main window cut
// them: from the text with every CR and every LF read as a space (so no line
// holds a line break; CR LF gives two spaces), and every control character
// shown by its visible stand-in (text/visible_text.h: TAB as U+2409, ...).
// A cut never splits a surrogate pair: the half that would stand alone is
// left out.
//
// Typical use, with the positions a corpus keeps (CorpusDetail::kPositions):
//
//   std::vector<std::u16string_view> documents = ...;   // the texts, as read
//   std::vector<std::vector<std::int32_t>> positions = ...;  // per document, of one term
//   auto lines = lexorin::BuildConcordance(documents, positions, nTermLength, 30);
//   lexorin::SortConcordance(lines, lexorin::ConcordanceOrder::kRight1);
//
// A front end aligns the lines by the display width of strLeft
// (text/display_width.h), as the tool's kwic does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

struct ConcordanceLine {
  std::size_t nDocument = 0;  // the index into the documents given
  std::size_t nPosition = 0;  // the term's first code unit in that document
  std::u16string strLeft;     // up to nContext code units before the term
  std::u16string strTerm;     // the term as it stands in the text
  std::u16string strRight;    // up to nContext code units after it
};

// The orders a concordance can be sorted in. A neighbour is a character (a
// code point: a surrogate pair is one) next to the term, compared by its
// code point; a missing neighbour (the text ends) comes before every
// character.
enum class ConcordanceOrder {
  kFilePosition,  // by document, then position
  kLeft1,         // by the 1st character left of the term, then the 2nd, 3rd, ...
  kLeft2,         // by the 2nd character left, then the 1st, then the 3rd, 4th, ...
  kRight1,        // by the 1st character right of the term, then the 2nd, 3rd, ...
  kRight2,        // by the 2nd character right, then the 1st, then the 3rd, 4th, ...
};

// One line per occurrence, in document order and, within a document, in the
// order of positions[d]. documents[d] is document d's text; positions[d] the
// term's positions in it (code units); nTermLength the term's length in code
// units; nContext the code units of context wanted on each side (the tool
// uses 30). Throws std::invalid_argument when documents and positions differ
// in number, and std::out_of_range naming the document and position when an
// occurrence does not lie inside its text.
std::vector<ConcordanceLine> BuildConcordance(const std::vector<std::u16string_view>& documents,
                                              const std::vector<std::vector<std::int32_t>>& positions,
                                              std::size_t nTermLength, std::size_t nContext);

// Sorts lines into an order, stably; lines whose neighbours are alike go
// by document, then position, whatever order they came in.
void SortConcordance(std::vector<ConcordanceLine>& lines, ConcordanceOrder order);

}  // namespace lexorin
