// Merging documents' term stores into a corpus.
#include "corpus_store.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "blank_folding.h"

namespace lexorin {

// Turns one document's terms into a package detached from its engine, then merges such packages
// into a corpus in document number order, whichever order and thread they arrive in. Add and Skip
// both go through Offer, which parks the package under its number. One thread at a time then
// drains the consecutive numbers from m_nNext on, while others leave theirs and return. A number
// that gets neither Add nor Skip holds back all later ones, and Finish then gives false.
CorpusDocument MakeCorpusDocument(CTermEngine& engine, const CorpusOptions& options) {
  CorpusDocument document;
  document.lstTerms = options.bFoldBlanks ? FoldBlanks(std::move(engine.m_lstTerms)) : std::move(engine.m_lstTerms);
  if (options.bKeepContext) {
    document.lstContext.reserve(document.lstTerms.size());
    for (const CTermEntry& entry : document.lstTerms)
      document.lstContext.push_back(engine.GetContextLine(&entry, 0, static_cast<int>(entry.GetLength())));
  }
  // Comes last, since the context lines above are still asked of the engine.
  engine.Reset();
  return document;
}

// The corpus terms by text: store indexes, hashed and compared by the text
// of the entry they stand for, so that the store may grow and move.
class CorpusMerger::TermIndex {
 public:
  // The functors keep the store's address, so the store object must stay where it is while its
  // entries may move.
  explicit TermIndex(const TermStore& store) : m_set(0, Hash{&store}, Equal{&store}) {}

  // The index of the term with this text, or npos.
  std::size_t Find(std::u16string_view strText) const {
    const auto found = m_set.find(strText);
    return found == m_set.end() ? npos : *found;
  }
  // Hashing reads the entry's text through the store, so the entry must already stand at nIndex
  // with its final text.
  void Insert(std::size_t nIndex) { m_set.insert(nIndex); }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  struct Hash {
    using is_transparent = void;
    const TermStore* pStore;
    std::size_t operator()(std::u16string_view s) const noexcept { return std::hash<std::u16string_view>()(s); }
    std::size_t operator()(std::size_t i) const noexcept { return (*this)(std::u16string_view((*pStore)[i].GetText())); }
  };
  struct Equal {
    using is_transparent = void;
    const TermStore* pStore;
    std::u16string_view Text(std::size_t i) const noexcept { return (*pStore)[i].GetText(); }
    std::u16string_view Text(std::u16string_view s) const noexcept { return s; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept { return Text(a) == Text(b); }
  };
  std::unordered_set<std::size_t, Hash, Equal> m_set;
};

CorpusMerger::CorpusMerger(CCorpusStore& corpus, const CorpusOptions& options)
    : m_corpus(corpus), m_options(options), m_pIndex(std::make_unique<TermIndex>(corpus.m_lstTerms)) {
  m_corpus.m_bKeyPhrase = options.bKeyPhrase;
  m_corpus.m_bFoldedBlanks = options.bFoldBlanks;
}

CorpusMerger::~CorpusMerger() = default;

void CorpusMerger::Add(std::uint32_t nDoc, CorpusDocument&& document) { Offer(nDoc, std::move(document)); }

void CorpusMerger::Skip(std::uint32_t nDoc) { Offer(nDoc, std::nullopt); }

void CorpusMerger::Offer(std::uint32_t nDoc, std::optional<CorpusDocument>&& document) {
  std::unique_lock lock(m_mutex);
  // With m_nNext at 3, number 2 is refused as already taken, while 5 waits for 3 and 4.
  if (nDoc < m_nNext || m_waiting.count(nDoc)) throw std::invalid_argument("document number given twice");
  m_waiting.emplace(nDoc, std::move(document));
  if (m_bMerging) return;  // the thread that merges takes it in its turn
  m_bMerging = true;
  // Clears the flag however the merging ends, so that a later call merges on.
  struct Done {
    std::unique_lock<std::mutex>& lock;
    bool& bMerging;
    ~Done() {
      // Merge runs unlocked and may throw, so the lock can be open here. After a normal end it is
      // still held from the last failed find, so no document can slip in unnoticed before the flag
      // clears.
      if (!lock.owns_lock()) lock.lock();
      bMerging = false;
    }
  } done{lock, m_bMerging};
  for (auto next = m_waiting.find(m_nNext); next != m_waiting.end(); next = m_waiting.find(m_nNext)) {
    std::optional<CorpusDocument> taken = std::move(next->second);
    m_waiting.erase(next);
    // Advanced before merging: a number whose merge throws still counts as used.
    const std::uint32_t nTaken = m_nNext++;
    if (!taken) continue;
    // Other threads can park documents meanwhile; m_bMerging alone keeps them out of the corpus
    // and the index.
    lock.unlock();
    Merge(nTaken, *taken);
    taken.reset();  // the document's memory goes before the next is merged
    lock.lock();
  }
}

bool CorpusMerger::Finish() {
  std::lock_guard lock(m_mutex);
  return m_waiting.empty() && !m_bMerging;
}

void CorpusMerger::Merge(std::uint32_t nDoc, CorpusDocument& document) {
  CCorpusStore& corpus = m_corpus;
  const bool bShares = m_options.nDetail != CorpusDetail::kTotals;
  const bool bPositions = m_options.nDetail == CorpusDetail::kPositions;
  // Without exactly one line per term, new terms get empty lines, which keeps m_lstContext in step
  // with m_lstTerms.
  const bool bContext = m_options.bKeepContext && document.lstContext.size() == document.lstTerms.size();
  for (std::size_t i = 0; i < document.lstTerms.size(); ++i) {
    CTermEntry& entry = document.lstTerms[i];
    const std::int32_t nFreq = entry.GetFreq();
    std::size_t nIndex = m_pIndex->Find(entry.GetText());
    if (nIndex == TermIndex::npos) {
      nIndex = corpus.m_lstTerms.size();
      CTermEntry& term = corpus.m_lstTerms.emplace_back();
      term.GetText() = std::move(entry.GetText());
      term.SetKind(entry.GetKind());
      term.SetFreq(nFreq);
      corpus.m_lstDocs.push_back(1);
      if (bShares) corpus.m_lstShares.emplace_back();
      if (m_options.bKeepContext) corpus.m_lstContext.push_back(bContext ? std::move(document.lstContext[i]) : u"");
      m_pIndex->Insert(nIndex);
    } else {
      CTermEntry& term = corpus.m_lstTerms[nIndex];
      // Compares with the room left, as the sum itself could overflow: at 2147483600, 47 more fit
      // and 48 throw.
      if (nFreq > std::numeric_limits<std::int32_t>::max() - term.GetFreq())
        throw std::overflow_error("a term occurs more than 2147483647 times in the corpus");
      term.SetFreq(term.GetFreq() + nFreq);
      ++corpus.m_lstDocs[nIndex];
    }
    if (bShares) {
      // Documents merge in ascending number, so each term's shares are in ascending nDoc.
      DocumentShare& share = corpus.m_lstShares[nIndex].emplace_back();
      share.nDoc = nDoc;
      share.nFreq = nFreq;
      if (bPositions) share.arrOccur = std::move(entry.m_arrOccur);
    }
    corpus.m_nSize += nFreq;
  }
  ++corpus.m_nDocuments;
}

}  // namespace lexorin
