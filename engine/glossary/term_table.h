// A term list as the glossary formats write it (csv_writer.h, tbx_writer.h,
// glossary_writer.h): one row per term, in the list's order, with the
// columns that stand beside a term.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "glossary/corpus_store.h"
#include "glossary/keyness.h"
#include "glossary/known_terms.h"
#include "analysis/term_engine.h"

namespace lexorin {

struct TermRow {
  const CTermEntry* pEntry = nullptr;  // text, kind, length, frequency (a corpus's total)
  std::int64_t nDocs = 0;              // with TermTable::bDocs
  KeynessScore keyness;                // with TermTable::bKeyness
  bool bKnown = false;                 // with TermTable::bKnown
  std::u16string strContext;           // the context line of its first occurrence; empty if unknown
};

struct TermTable {
  bool bDocs = false;     // the docs column: the list is a corpus's
  bool bKeyness = false;  // the ref_freq, ll and log_ratio columns
  bool bKnown = false;    // the known column
  std::vector<TermRow> lstRows;
};

// Appends a row's numbers as the delimited formats write them, each after
// cSeparator: length, freq, then docs, ref_freq, ll, log_ratio and known
// (1 or 0) where the table has them.
void AppendRowNumbers(std::string& out, const TermTable& table, const TermRow& row, char cSeparator);

// The rows of a corpus's terms (entries of corpus.m_lstTerms), with their
// number of documents and, when the corpus kept them, their context lines.
TermTable CorpusTable(const CCorpusStore& corpus, const TermView& view);

// Adds the keyness columns: the rows' entries lie in target, which
// ScoreKeyness scored into scores.
void AddKeyness(TermTable& table, const TermStore& target, const std::vector<KeynessScore>& scores);

// Adds the known column: whether each row's term is known.
void MarkKnown(TermTable& table, const CKnownTerms& known);

}  // namespace lexorin
