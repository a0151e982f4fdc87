/*
 * Checks that merging documents' term lists into one corpus gives the terms, totals, positions and
 * context of a plain recount. A text goes through the term engine and MakeCorpusDocument into a
 * CorpusDocument, which a CCorpusMerger adds to a CCorpusStore under its document number. Numbers
 * start at 0 and may arrive in any order or from several threads, but a gap holds back the later
 * ones until it is added or skipped, and Finish reports whether one is left. TermsOf and
 * ReferenceCorpus bring both sides into one comparable form.
 */
#include "glossary/corpus_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "glossary/blank_folding.h"
#include "glossary/corpus_postings.h"
#include "corpus_reference.h"

namespace lexorin {
namespace {

using testing::FoldedTerm;

// The mode for Analyze and the options for MakeCorpusDocument come from one object, so the two
// steps cannot disagree. Callers pass the options their merger was built with.
CorpusDocument Document(std::u16string_view text, const CorpusOptions& options) {
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(options.bKeyPhrase);
  return MakeCorpusDocument(engine, options);
}

// One corpus term in full: text, kind, total, documents, and per document
// (number, frequency, positions).
struct CorpusTerm {
  std::u16string text;
  int kind;
  int freq;
  std::uint32_t docs;
  // Shares stand in document-number order; the defaulted comparison would take the same shares in
  // another order for a difference.
  std::vector<std::tuple<std::uint32_t, int, std::vector<std::int32_t>>> shares;
  bool operator==(const CorpusTerm&) const = default;
};

// Lets gtest print a readable term when a comparison of these vectors fails.
std::ostream& operator<<(std::ostream& os, const CorpusTerm& t) {
  os << "{\"" << testing::Escaped(t.text) << "\", kind " << t.kind << ", freq " << t.freq << ", docs " << t.docs;
  for (const auto& [nDoc, nFreq, positions] : t.shares) {
    os << ", doc " << nDoc << " freq " << nFreq << " at";
    for (std::int32_t p : positions) os << ' ' << p;
  }
  return os << '}';
}

// Index i means the same term in m_lstTerms, m_lstDocs and, where kept, m_lstShares. The checks
// inside are EXPECT, since a gtest ASSERT cannot stand in a function that returns a value.
std::vector<CorpusTerm> TermsOf(const CCorpusStore& corpus) {
  std::vector<CorpusTerm> out;
  for (std::size_t i = 0; i < corpus.m_lstTerms.size(); ++i) {
    const CTermEntry& e = corpus.m_lstTerms[i];
    // A merged entry carries text, kind and total; its positions are read through TermPositions
    // instead.
    EXPECT_TRUE(e.m_arrOccur.empty());
    CorpusTerm t{e.GetText(), e.GetKind(), e.GetFreq(), corpus.m_lstDocs[i], {}};
    // Either form of positions, read as a front end reads them.
    for (const DocumentPositions& s : TermPositions(corpus, i)) {
      std::vector<std::int32_t> positions;
      for (const TermOccurrence& o : s.positions) positions.push_back(o.nPos);
      // The frequency is the number of positions read, not a stored count, so comparing with the
      // reference also shows that the two agree.
      t.shares.emplace_back(s.nDoc, static_cast<int>(positions.size()), positions);
    }
    // Under kPostings the share list is empty and this is passed over; under kPositions each
    // stored nFreq is held against its positions.
    if (i < corpus.m_lstShares.size()) {
      for (std::size_t k = 0; k < corpus.m_lstShares[i].size(); ++k)
        EXPECT_EQ(corpus.m_lstShares[i][k].nFreq, std::get<1>(t.shares[k]));
    }
    out.push_back(std::move(t));
  }
  return out;
}

// The corpus the obvious way: every document folded by the reference, its
// terms appended to a map in document order.
std::vector<CorpusTerm> ReferenceCorpus(const std::vector<std::u16string>& docs, int bKeyPhrase) {
  std::vector<CorpusTerm> out;
  std::map<std::u16string, std::size_t> index;
  for (std::uint32_t nDoc = 0; nDoc < docs.size(); ++nDoc) {
    // The lambda moves the store out, so the engine is gone before folding begins. The temporary
    // store lives until the whole initialisation is done, and the result holds its own values.
    const std::vector<FoldedTerm> folded = testing::ReferenceFold([&] {
      CTermEngine engine;
      engine.SetText(docs[nDoc]);
      engine.Analyze(bKeyPhrase);
      return std::move(engine.m_lstTerms);
    }());
    for (const FoldedTerm& f : folded) {
      // out.size() is the index a new term is about to get, so the push_back must come before
      // anything else grows the vector. For a known term the map stays as it was, and the kind
      // remains that of its first document.
      auto [it, bNew] = index.try_emplace(f.text, out.size());
      if (bNew) out.push_back({f.text, f.kind, 0, 0, {}});
      // Bound after the push_back, which may move the elements and leave an earlier reference
      // dangling.
      CorpusTerm& t = out[it->second];
      t.freq += f.freq;
      t.docs += 1;
      t.shares.emplace_back(nDoc, f.freq, f.positions);
    }
  }
  return out;
}

TEST(Corpus, MergesDocumentsByTermInDocumentOrder) {
  const std::vector<std::u16string> docs = {
      u"形態素解析の手法。パッケージ\tを入れる。",
      u"パッケージの管理と形態素解析\u3000。",
      u"辞書を使わない手法。パッケージ管理。",
  };
  CorpusOptions options;
  options.bKeyPhrase = 0;  // no phrases: the terms below stand alone
  const std::vector<CorpusTerm> expected = ReferenceCorpus(docs, options.bKeyPhrase);
  for (CorpusDetail nDetail : {CorpusDetail::kPositions, CorpusDetail::kPostings}) {
    options.nDetail = nDetail;
    CCorpusStore corpus;
    CCorpusMerger merger(corpus, options);
    for (std::uint32_t i = 0; i < docs.size(); ++i) merger.Add(i, Document(docs[i], options));
    EXPECT_TRUE(merger.Finish());
    EXPECT_EQ(TermsOf(corpus), expected) << "detail " << static_cast<int>(nDetail);
    EXPECT_EQ(corpus.m_nDocuments, 3u);
    EXPECT_EQ(corpus.m_lstShares.empty(), nDetail == CorpusDetail::kPostings);
    std::int64_t nSize = 0;
    for (const CorpusTerm& t : expected) nSize += t.freq;
    EXPECT_EQ(corpus.m_nSize, nSize);
  }
  // Spot checks of what the reference says, by hand.
  const auto find = [&](std::u16string_view text) {
    return *std::find_if(expected.begin(), expected.end(), [&](const CorpusTerm& t) { return t.text == text; });
  };
  // Document 0 has the word with a trailing tab, which folding cuts off, and document 1 has it
  // plain. Document 2 has it only inside パッケージ管理, which does not count.
  EXPECT_EQ(find(u"パッケージ").docs, 2u);
  // Once in document 0 and once in document 1, where an ideographic space follows it: 1 + 1 = 2.
  EXPECT_EQ(find(u"形態素解析").freq, 2);
}

TEST(Corpus, AnyArrivalOrderAndAnyThreadsGiveTheSameCorpus) {
  std::mt19937 rng(5);
  std::vector<std::u16string> docs;
  for (int i = 0; i < 24; ++i) docs.push_back(testing::RandomBlankText(rng, 50 + rng() % 800));
  const std::vector<std::uint32_t> skipped = {3, 17};
  CorpusOptions options;
  options.nDetail = CorpusDetail::kPositions;
  options.bKeepContext = true;

  // In order, on this thread.
  CCorpusStore inOrder;
  {
    CCorpusMerger merger(inOrder, options);
    for (std::uint32_t i = 0; i < docs.size(); ++i) {
      // A left-out number must still be reported: without Skip(3), documents 4 and up would wait
      // for it and Finish would return false.
      if (std::count(skipped.begin(), skipped.end(), i)) merger.Skip(i);
      else merger.Add(i, Document(docs[i], options));
    }
    ASSERT_TRUE(merger.Finish());
  }
  for (int nRound = 0; nRound < 6; ++nRound) {
    // The postings log holds what the shares hold, skipped documents too.
    options.nDetail = nRound % 2 ? CorpusDetail::kPostings : CorpusDetail::kPositions;
    std::vector<std::uint32_t> order(docs.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), rng);
    CCorpusStore corpus;
    CCorpusMerger merger(corpus, options);
    std::atomic<std::size_t> nNext{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
      // The threads share docs, order and options without a lock, which works because nothing
      // writes to them until the threads are joined.
      threads.emplace_back([&] {
        // The atomic increment hands each index to exactly one thread; a thread ends when it draws
        // 24 or more.
        for (std::size_t k; (k = nNext++) < order.size();) {
          const std::uint32_t i = order[k];
          if (std::count(skipped.begin(), skipped.end(), i)) merger.Skip(i);
          else merger.Add(i, Document(docs[i], options));
        }
      });
    }
    // Joining comes first because Finish can judge completeness only once all numbers have been
    // delivered.
    for (std::thread& t : threads) t.join();
    ASSERT_TRUE(merger.Finish());
    // Even rounds compare shares with shares, odd rounds the postings log with the shares of the
    // in-order run.
    EXPECT_EQ(TermsOf(corpus), TermsOf(inOrder)) << "round " << nRound;
    EXPECT_EQ(corpus.m_lstContext, inOrder.m_lstContext);
    EXPECT_EQ(corpus.m_nSize, inOrder.m_nSize);
    // Skipped numbers are not counted: 24 - 2 = 22.
    EXPECT_EQ(corpus.m_nDocuments, docs.size() - skipped.size());
  }
}

TEST(Corpus, ContextIsTheFirstOccurrencesLineInTheFirstDocument) {
  const std::vector<std::u16string> docs = {u"手法の説明。", u"最初の形態素解析。", u"次の形態素解析。"};
  CorpusOptions options;
  options.bKeyPhrase = 0;
  options.bKeepContext = true;
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, options);
  // The numbers come as 0, 1, 2 without a gap, so the store can be read below without calling
  // Finish.
  for (std::uint32_t i = 0; i < docs.size(); ++i) merger.Add(i, Document(docs[i], options));
  ASSERT_EQ(corpus.m_lstContext.size(), corpus.m_lstTerms.size());
  bool bFound = false;
  for (std::size_t i = 0; i < corpus.m_lstTerms.size(); ++i) {
    if (corpus.m_lstTerms[i].GetText() != u"形態素解析") continue;
    bFound = true;
    // The term starts at index 3 of its line, so 27 blanks in front bring it to column 30.
    EXPECT_EQ(corpus.m_lstContext[i], std::u16string(27, u' ') + u"最初の形態素解析。");
    EXPECT_EQ(corpus.m_lstDocs[i], 2u);
    EXPECT_TRUE(corpus.m_lstShares.empty()) << "totals only";
  }
  EXPECT_TRUE(bFound);
}

TEST(Corpus, KeepsBlanksWhenNotFolding) {
  CorpusOptions options;
  options.bFoldBlanks = false;
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, options);
  merger.Add(0, Document(u"パッケージ\tを入れる。パッケージの管理。", options));
  std::vector<std::u16string> texts;
  for (const CTermEntry& e : corpus.m_lstTerms) texts.push_back(e.GetText());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"パッケージ\t"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"パッケージ"), texts.end());
  EXPECT_FALSE(corpus.m_bFoldedBlanks);
}

TEST(Corpus, PositionsKeepEachDocumentsSurrogatePairs) {
  // Pairs stand where each document's characters past U+FFFF are, by the
  // document's number, whatever order the documents arrive in; a document
  // without one, or skipped, has none; with totals only nothing is kept.
  CorpusOptions options;
  options.nDetail = CorpusDetail::kPositions;
  CCorpusStore corpus;
  {
    CCorpusMerger merger(corpus, options);
    // Positions count UTF-16 units, and a pair is listed by its first unit: データ fills 0 to 2, 𠮷 3
    // and 4, 設計と 5 to 7, and the two emoji start at 8 and 10.
    merger.Add(3, Document(u"データ𠮷設計と😀😀設計", options));
    merger.Add(0, Document(u"𠮷野家のデータベース", options));
    merger.Skip(1);
    merger.Add(2, Document(u"データベース", options));
    ASSERT_TRUE(merger.Finish());
  }
  // The list reaches the highest number, 3, so it has 4 entries, with empty ones for the skipped 1
  // and the pairless 2.
  ASSERT_EQ(corpus.m_lstPairs.size(), 4u);
  EXPECT_EQ(corpus.m_lstPairs[0], (std::vector<std::uint32_t>{0}));
  EXPECT_TRUE(corpus.m_lstPairs[1].empty());
  EXPECT_TRUE(corpus.m_lstPairs[2].empty());
  EXPECT_EQ(corpus.m_lstPairs[3], (std::vector<std::uint32_t>{3, 8, 10}));

  CCorpusStore totals;
  CCorpusMerger merger(totals, CorpusOptions{});
  merger.Add(0, Document(u"𠮷野家のデータベース", CorpusOptions{}));
  EXPECT_TRUE(totals.m_lstPairs.empty());
}

TEST(Corpus, RefusesANumberTwiceAndATotalPastInt32) {
  CCorpusStore corpus;
  CCorpusMerger merger(corpus, CorpusOptions{});
  // Sets a frequency by hand, without occurrences, so that a total at the int32 limit needs no
  // huge text.
  const auto doc = [](int nFreq) {
    CorpusDocument d;
    d.lstTerms.emplace_back().SetText(u"用語");
    d.lstTerms.back().SetFreq(nFreq);
    return d;
  };
  merger.Add(0, doc(std::numeric_limits<std::int32_t>::max()));
  EXPECT_THROW(merger.Add(0, doc(1)), std::invalid_argument);
  // Number 2 is still held back at this point, yet giving it a second time is already refused.
  merger.Skip(2);
  EXPECT_THROW(merger.Skip(2), std::invalid_argument);
  EXPECT_FALSE(merger.Finish()) << "2 waits for 1";
  // Adding 1 to 2147483647 does not fit. The throw must come before the total changes, as the next
  // check shows.
  EXPECT_THROW(merger.Add(1, doc(1)), std::overflow_error);
  EXPECT_EQ(corpus.m_lstTerms[0].GetFreq(), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace lexorin
