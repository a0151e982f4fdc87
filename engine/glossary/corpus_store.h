// A corpus: many documents, each analysed on its own, merged by term.
//
// Nothing joins across documents: each document is analysed by its own
// CTermEngine, and only the resulting term stores are merged. A corpus term
// has the kind of its first occurrence in the first document holding it,
// its total frequency, the number of documents holding it and, when asked
// for, each document's frequency and positions.
//
// Typical use, documents analysed on several threads:
//
//   lexorin::CorpusOptions options;            // folds blanks, keeps totals
//   lexorin::CCorpusStore corpus;
//   lexorin::CCorpusMerger merger(corpus, options);
//   // on any thread, for document i (numbered 0, 1, ... in input order):
//   lexorin::CTermEngine engine;
//   engine.SetText(text);                      // or LoadFile
//   engine.Analyze(options.bKeyPhrase);
//   merger.Add(i, lexorin::MakeCorpusDocument(engine, options));
//   // or merger.Skip(i) for an input that could not be read
//   // once every input is added or skipped:
//   merger.Finish();
//
// The merger takes the documents in their order whatever order they come in,
// so the corpus never depends on timing. A document's engine can go once
// MakeCorpusDocument has returned, and its store once it is merged: memory
// stays near the documents in flight plus the corpus. Documents that arrive
// ahead of their turn wait in the merger; a caller that hands out documents
// in order to a fixed number of workers keeps that wait short.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin {

// How much a corpus keeps of each document.
enum class CorpusDetail : int {
  kTotals,     // per term: kind, total frequency, number of documents
  kShares,     // and each document's frequency (CCorpusStore::m_lstShares)
  kPositions,  // and each document's occurrence positions
  // Per term as kTotals, and each document's terms with their positions in
  // one compact log (CCorpusStore::m_postings) in place of shares: about a
  // third of kPositions' memory, for a front end that looks up one term's
  // occurrences at a time (corpus_postings.h reads either form).
  kPostings,
};

struct CorpusOptions {
  // The mode the documents are analysed in, recorded with the corpus (and in
  // its count file); the caller passes it to Analyze.
  int bKeyPhrase = 1;
  // Terms folded by their text without blanks at the ends (blank_folding.h);
  // false keeps the analysis' own terms.
  bool bFoldBlanks = true;
  CorpusDetail nDetail = CorpusDetail::kTotals;
  // Keep, for each term, the context line of its first occurrence.
  bool bKeepContext = false;
};

// One document's part in a corpus term.
struct DocumentShare {
  std::uint32_t nDoc = 0;     // the document's number, as given to CCorpusMerger::Add
  std::int32_t nFreq = 0;     // its frequency there
  COccurrenceList arrOccur;    // with kPositions: its positions there, ascending
};

// Where the terms occur, document by document, in one log: a document's
// postings (the terms it holds, in the order it was merged) follow the
// previous document's, and each posting's positions the previous posting's.
// Four bytes a posting twice and four an occurrence, in three arrays, where
// a share costs 24 and each term a list of its own.
struct CorpusPostings {
  // Per document number: the index of its first posting; one more at the end
  // (a skipped document's range is empty).
  std::vector<std::uint32_t> lstDocStart{0};
  std::vector<std::uint32_t> lstTerm;      // per posting: the term's store index
  // Per posting: the index of its first position; one more at the end.
  std::vector<std::uint32_t> lstPosStart{0};
  std::vector<TermOccurrence> lstPositions;  // ascending within a posting
};

class CCorpusStore {
 public:
  // One entry per term, in the order of first appearance (document by
  // document, each in the order of its folded store). An entry's frequency
  // is its total over all documents; its occurrence list stays empty, since
  // positions belong to documents (m_lstShares).
  TermStore m_lstTerms;
  // Per term, in store order: the number of documents holding it.
  std::vector<std::uint32_t> m_lstDocs;
  // Per term, with kShares or kPositions: one share per document holding
  // it, in document order; empty otherwise.
  std::vector<std::vector<DocumentShare>> m_lstShares;
  // With kPostings: each document's terms and positions.
  CorpusPostings m_postings;
  // Per term, with bKeepContext: the context line of its first occurrence
  // in the first document holding it (term_engine.h, GetContextLine);
  // empty otherwise.
  std::vector<std::u16string> m_lstContext;
  // With kPositions or kPostings, per document number (as given to CCorpusMerger::Add):
  // the UTF-16 index of each character past U+FFFF (a surrogate pair) in its
  // text, ascending, so that a front end can give positions in code points.
  // Empty for documents without one, or skipped; the list ends after the
  // last document that has one.
  std::vector<std::vector<std::uint32_t>> m_lstPairs;

  std::int64_t m_nSize = 0;       // N: the sum of the frequencies of every term
  std::uint32_t m_nDocuments = 0; // documents merged (skipped inputs not counted)
  int m_bKeyPhrase = 1;           // the options it was made with
  bool m_bFoldedBlanks = true;

  // The store index of an entry of m_lstTerms.
  std::size_t IndexOf(const CTermEntry* pEntry) const noexcept {
    return static_cast<std::size_t>(pEntry - m_lstTerms.data());
  }
};

// An analysed document ready to be merged: its store, folded as the options
// say, and the context lines they ask for, in store order.
struct CorpusDocument {
  TermStore lstTerms;
  std::vector<std::u16string> lstContext;
  std::vector<std::uint32_t> lstPairs;  // with kPositions (CCorpusStore::m_lstPairs)
};

// Takes the store of an engine that has analysed its text, folds it as the
// options say and cuts the context lines they ask for, then resets the
// engine: its text is no longer needed. Runs on the engine's thread.
CorpusDocument MakeCorpusDocument(CTermEngine& engine, const CorpusOptions& options);

// Merges documents into a corpus in document order. Add and Skip may be
// called from several threads at once; the rest from one.
class CCorpusMerger {
 public:
  // corpus: empty; receives the merged documents.
  CCorpusMerger(CCorpusStore& corpus, const CorpusOptions& options);
  ~CCorpusMerger();
  CCorpusMerger(const CCorpusMerger&) = delete;
  CCorpusMerger& operator=(const CCorpusMerger&) = delete;

  // Document nDoc, numbered from 0 in the order of the inputs. It is merged
  // once every document before it is merged or skipped, by the thread that
  // completes that run; until then it waits here. Each number once.
  // Throws std::overflow_error when a term's total frequency would pass
  // INT32_MAX, or the postings' positions UINT32_MAX (the corpus then stays
  // incomplete), and
  // std::invalid_argument for a number already given.
  void Add(std::uint32_t nDoc, CorpusDocument&& document);
  // An input that is no document (it could not be read): its number is passed over.
  void Skip(std::uint32_t nDoc);
  // After every input was added or skipped: true when nothing waits, i.e.
  // no number below the highest given is missing.
  bool Finish();

 private:
  // Add or Skip: a document, or nullopt for a number passed over.
  void Offer(std::uint32_t nDoc, std::optional<CorpusDocument>&& document);
  void Merge(std::uint32_t nDoc, CorpusDocument& document);

  CCorpusStore& m_corpus;
  CorpusOptions m_options;
  class CTermIndex;
  std::unique_ptr<CTermIndex> m_pIndex;

  std::mutex m_mtx;
  std::uint32_t m_nNext = 0;                                   // the next number to merge
  std::map<std::uint32_t, std::optional<CorpusDocument>> m_mapWaiting;  // nullopt: skipped
  bool m_bMerging = false;                                     // a thread is merging
};

}  // namespace lexorin
