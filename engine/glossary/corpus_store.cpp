// Merging documents' term stores into a corpus.
#include "glossary/corpus_store.h"

#include <functional>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "glossary/blank_folding.h"

namespace lexorin {

// The order matters: the terms are moved out first, but the context lines and the surrogate scan
// still need the engine's text, so Reset comes last.
CorpusDocument MakeCorpusDocument(CTermEngine& engine, const CorpusOptions& options) {
  CorpusDocument document;
  document.lstTerms = options.bFoldBlanks ? FoldBlanks(std::move(engine.m_lstTerms)) : std::move(engine.m_lstTerms);
  if (options.bKeepContext) {
    document.lstContext.reserve(document.lstTerms.size());
    for (const CTermEntry& entry : document.lstTerms)
      document.lstContext.push_back(engine.GetContextLine(&entry, 0, static_cast<int>(entry.GetLength())));
  }
  if (options.nDetail == CorpusDetail::kPositions || options.nDetail == CorpusDetail::kPostings) {
    const std::u16string& strText = engine.m_strSource;
    // Writing the bound as i + 1 keeps an empty text from wrapping below zero. The extra i++ steps
    // over the low half: for a, high, low, b it records 1 and goes on at 3. A lone surrogate is
    // not recorded.
    for (std::size_t i = 0; i + 1 < strText.size(); ++i)
      if (strText[i] >= 0xD800 && strText[i] <= 0xDBFF && strText[i + 1] >= 0xDC00 && strText[i + 1] <= 0xDFFF)
        document.lstPairs.push_back(static_cast<std::uint32_t>(i++));
  }
  engine.Reset();
  return document;
}

// The corpus terms by text: an open-addressing table of store indexes with
// the top bits of their text's hash, so that a lookup reads one slot and,
// only when those bits match, the entry's text. Indexes, not texts, so the
// store may grow and move.
class CCorpusMerger::CTermIndex {
 public:
  // Holds the store by reference, so the store must outlive the index, and a term's text must not
  // change once inserted.
  explicit CTermIndex(const TermStore& store) : m_lstStore(store), m_arrSlots(kFirstSlots) {}

  static std::size_t HashOf(std::u16string_view strText) noexcept {
    return std::hash<std::u16string_view>()(strText);
  }
  // The index of the term with this text and hash, or npos.
  std::size_t Find(std::u16string_view strText, std::size_t nHash) const {
    const std::uint32_t nTag = Tag(nHash);
    // Linear probing from the hash's low bits. The mask works because the slot count is a power of
    // two, and the loop ends because Insert leaves at least half the slots empty.
    for (std::size_t i = nHash & (m_arrSlots.size() - 1);; i = (i + 1) & (m_arrSlots.size() - 1)) {
      const Slot& slot = m_arrSlots[i];
      if (slot.nIndex == kEmpty) return npos;
      // Different texts can share a tag, so a match still needs the text compared.
      if (slot.nTag == nTag && std::u16string_view(m_lstStore[slot.nIndex].GetText()) == strText) return slot.nIndex;
    }
  }
  // Adds the store's entry nIndex, whose text is not in the table yet.
  void Insert(std::size_t nIndex, std::size_t nHash) {
    // With 1024 slots the 512th term still fits; the 513th gives 1026 > 1024 and doubles the table
    // first.
    if (2 * (m_nCount + 1) > m_arrSlots.size()) Grow();
    Place(Slot{Tag(nHash), static_cast<std::uint32_t>(nIndex)}, nHash);
    ++m_nCount;
  }

  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;
  static constexpr std::size_t kFirstSlots = 1024;
  struct Slot {
    std::uint32_t nTag = 0;
    std::uint32_t nIndex = kEmpty;
  };
  // The top bits: the low ones choose the slot.
  static std::uint32_t Tag(std::size_t nHash) noexcept { return static_cast<std::uint32_t>(nHash >> 32 ^ nHash); }

  // Takes the first free slot without looking for an equal text; callers make sure there is none.
  void Place(const Slot& slot, std::size_t nHash) {
    std::size_t i = nHash & (m_arrSlots.size() - 1);
    while (m_arrSlots[i].nIndex != kEmpty) i = (i + 1) & (m_arrSlots.size() - 1);
    m_arrSlots[i] = slot;
  }
  // Twice the slots; each entry's hash is found again from its text.
  void Grow() {
    std::vector<Slot> old(2 * m_arrSlots.size());
    // After the swap the larger empty table is the member and old holds the former slots, so Place
    // probes with the new mask.
    old.swap(m_arrSlots);
    for (const Slot& slot : old)
      if (slot.nIndex != kEmpty) Place(slot, HashOf(m_lstStore[slot.nIndex].GetText()));
  }

  const TermStore& m_lstStore;
  std::vector<Slot> m_arrSlots;
  std::size_t m_nCount = 0;
};

// The index starts empty and does not read the store, so terms already in the corpus would not be
// found and would be added a second time.
CCorpusMerger::CCorpusMerger(CCorpusStore& corpus, const CorpusOptions& options)
    : m_corpus(corpus), m_options(options), m_pIndex(std::make_unique<CTermIndex>(corpus.m_lstTerms)) {
  m_corpus.m_bKeyPhrase = options.bKeyPhrase;
  m_corpus.m_bFoldedBlanks = options.bFoldBlanks;
}

// Defined here, where CTermIndex is complete, as the unique_ptr needs to delete it.
CCorpusMerger::~CCorpusMerger() = default;

void CCorpusMerger::Add(std::uint32_t nDoc, CorpusDocument&& document) { Offer(nDoc, std::move(document)); }

void CCorpusMerger::Skip(std::uint32_t nDoc) { Offer(nDoc, std::nullopt); }

// If 2, 0, 1 arrive in turn, 2 waits, 0 is merged at once, and the call with 1 merges both 1 and
// 2.
void CCorpusMerger::Offer(std::uint32_t nDoc, std::optional<CorpusDocument>&& document) {
  std::unique_lock lock(m_mtx);
  if (nDoc < m_nNext || m_mapWaiting.count(nDoc)) throw std::invalid_argument("document number given twice");
  m_mapWaiting.emplace(nDoc, std::move(document));
  // Nothing is lost by returning: the merging thread searches the map again under the lock before
  // it clears the flag.
  if (m_bMerging) return;  // the thread that merges takes it in its turn
  m_bMerging = true;
  // Clears the flag however the merging ends, so that a later call merges on.
  struct Done {
    std::unique_lock<std::mutex>& lock;
    bool& bMerging;
    // Merge can throw while the mutex is released, so it is taken again before the flag changes.
    // This object is declared after lock and so is destroyed before it.
    ~Done() {
      if (!lock.owns_lock()) lock.lock();
      bMerging = false;
    }
  } done{lock, m_bMerging};
  for (auto next = m_mapWaiting.find(m_nNext); next != m_mapWaiting.end(); next = m_mapWaiting.find(m_nNext)) {
    std::optional<CorpusDocument> taken = std::move(next->second);
    m_mapWaiting.erase(next);
    const std::uint32_t nTaken = m_nNext++;
    if (!taken) continue;
    // Merging runs unlocked so that other threads can leave their documents meanwhile; m_bMerging
    // keeps the corpus to one thread.
    lock.unlock();
    Merge(nTaken, *taken);
    taken.reset();  // the document's memory goes before the next is merged
    lock.lock();
  }
}

// With only 0 and 2 given, 2 still waits for 1 and the result is false.
bool CCorpusMerger::Finish() {
  std::lock_guard lock(m_mtx);
  return m_mapWaiting.empty() && !m_bMerging;
}

void CCorpusMerger::Merge(std::uint32_t nDoc, CorpusDocument& document) {
  CCorpusStore& corpus = m_corpus;
  const bool bShares = m_options.nDetail == CorpusDetail::kShares || m_options.nDetail == CorpusDetail::kPositions;
  const bool bPositions = m_options.nDetail == CorpusDetail::kPositions;
  const bool bPostings = m_options.nDetail == CorpusDetail::kPostings;
  CorpusPostings& postings = corpus.m_postings;
  if (bPostings) {
    std::size_t nOccurrences = postings.lstPositions.size();
    for (const CTermEntry& entry : document.lstTerms) nOccurrences += entry.m_arrOccur.size();
    // Checked before the log is touched, so that the casts to 32 bits below cannot cut an index
    // short.
    if (nOccurrences > std::numeric_limits<std::uint32_t>::max() ||
        postings.lstTerm.size() + document.lstTerms.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::overflow_error("the corpus holds more than 4294967295 occurrences");
    // Skipped documents before this one hold nothing.
    postings.lstDocStart.resize(nDoc + 1, static_cast<std::uint32_t>(postings.lstTerm.size()));
  }
  // If the lines do not match the terms one to one, new terms get an empty line, which keeps
  // m_lstContext parallel to the store.
  const bool bContext = m_options.bKeepContext && document.lstContext.size() == document.lstTerms.size();
  for (std::size_t i = 0; i < document.lstTerms.size(); ++i) {
    CTermEntry& entry = document.lstTerms[i];
    const std::int32_t nFreq = entry.GetFreq();
    // Hash and lookup must come before the new-term branch, which moves the text out of the entry.
    const std::size_t nHash = CTermIndex::HashOf(entry.GetText());
    std::size_t nIndex = m_pIndex->Find(entry.GetText(), nHash);
    if (nIndex == CTermIndex::npos) {
      nIndex = corpus.m_lstTerms.size();
      CTermEntry& term = corpus.m_lstTerms.emplace_back();
      term.GetText() = std::move(entry.GetText());
      term.SetKind(entry.GetKind());
      term.SetFreq(nFreq);
      corpus.m_lstDocs.push_back(1);
      if (bShares) corpus.m_lstShares.emplace_back();
      if (m_options.bKeepContext) corpus.m_lstContext.push_back(bContext ? std::move(document.lstContext[i]) : u"");
      // The entry is already in the store here, since later lookups and Grow read its text through
      // the index.
      m_pIndex->Insert(nIndex, nHash);
    } else {
      CTermEntry& term = corpus.m_lstTerms[nIndex];
      // Subtracting avoids signed overflow in the test itself: at a total of 2147483640 the room
      // left is 7, so a frequency of 8 throws.
      if (nFreq > std::numeric_limits<std::int32_t>::max() - term.GetFreq())
        throw std::overflow_error("a term occurs more than 2147483647 times in the corpus");
      term.SetFreq(term.GetFreq() + nFreq);
      // Counts documents, not entries, only as long as a document's store holds each text once.
      ++corpus.m_lstDocs[nIndex];
    }
    if (bShares) {
      DocumentShare& share = corpus.m_lstShares[nIndex].emplace_back();
      share.nDoc = nDoc;
      share.nFreq = nFreq;
      // Moving the positions away leaves none for the postings, but nDetail selects only one of
      // the two forms.
      if (bPositions) share.arrOccur = std::move(entry.m_arrOccur);
    }
    if (bPostings) {
      postings.lstTerm.push_back(static_cast<std::uint32_t>(nIndex));
      postings.lstPositions.insert(postings.lstPositions.end(), entry.m_arrOccur.begin(), entry.m_arrOccur.end());
      postings.lstPosStart.push_back(static_cast<std::uint32_t>(postings.lstPositions.size()));
    }
    corpus.m_nSize += nFreq;
  }
  // Closes this document's range. If document 0 has 4 terms, 1 is skipped and 2 has 3, the starts
  // are {0, 4, 4, 7}.
  if (bPostings) postings.lstDocStart.push_back(static_cast<std::uint32_t>(postings.lstTerm.size()));
  if ((bPositions || bPostings) && !document.lstPairs.empty()) {
    if (corpus.m_lstPairs.size() <= nDoc) corpus.m_lstPairs.resize(nDoc + 1);
    corpus.m_lstPairs[nDoc] = std::move(document.lstPairs);
  }
  ++corpus.m_nDocuments;
}

}  // namespace lexorin
