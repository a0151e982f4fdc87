// JSON lines of the term lists that go beyond one plain analysis:
// several documents, keyness, known terms (term_table.h).
#pragma once

#include <string>
#include <vector>

#include "glossary/corpus_store.h"
#include "glossary/term_table.h"
#include "glossary/tsv_writer.h"  // FormatTableTsv, for the same lists as TSV

namespace lexorin::cli {

// One JSON object per row: "term", "kind" (a number), "length", "freq",
// then "docs", "ref_freq", "ll", "log_ratio", "known" where the table has
// them, then the occurrences: for a table of several documents
// "files":[{"file","freq","positions"}] in document order (lstFiles names
// each document by its number), otherwise "positions". corpus holds the
// rows' entries and kept their positions (CorpusDetail::kPositions).
std::string FormatTableJsonl(const TermTable& table, const CCorpusStore& corpus,
                             const std::vector<std::string>& lstFiles);

}  // namespace lexorin::cli
