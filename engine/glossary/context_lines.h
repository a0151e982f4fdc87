// The context lines of a corpus's term table cut afterwards, from its
// documents read again. Keeping a line per term while analysing
// (CorpusOptions::bKeepContext) cuts one for every term of every document,
// most of them thrown away at the merge; a front end that needs the lines
// only for an export (CSV, TBX) keeps the positions instead
// (CorpusDetail::kPositions or kPostings) and cuts the few it writes here.
#pragma once

#include <string>
#include <vector>

#include "glossary/corpus_store.h"
#include "glossary/term_table.h"
#include "text/text_decoding.h"

namespace lexorin {

// Gives each row the context line of its first occurrence in the first
// document holding it: the line bKeepContext would have kept. corpus holds
// the rows' entries and kept positions; lstFiles and lstRead are its inputs
// by document number (as AnalyzeFiles was given them). false, with
// LoadInput's message, when a document cannot be read again, or a message
// naming it when it is shorter than a position in it (it changed); the rows
// then keep what they had.
bool AddContextLines(TermTable& table, const CCorpusStore& corpus, const std::vector<std::string>& lstFiles,
                     const std::vector<TextReadOptions>& lstRead, std::string* pError);

}  // namespace lexorin
