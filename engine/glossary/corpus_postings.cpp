/*
 * Answers where terms occur from either form a corpus keeps. Both lookups try the per-term shares
 * first and otherwise walk the postings log, where each start array has one extra entry at its
 * end, so item k spans start[k] up to start[k + 1].
 */
#include "glossary/corpus_postings.h"

namespace lexorin {
namespace {

// Calls visit(nDoc, nTerm, positions) for each posting of the log, in order.
template <class Visit>
void ForEachPosting(const CorpusPostings& postings, Visit&& visit) {
  // A log without documents holds the single start 0, so nothing is visited.
  for (std::size_t d = 0; d + 1 < postings.lstDocStart.size(); ++d)
    for (std::uint32_t p = postings.lstDocStart[d]; p < postings.lstDocStart[d + 1]; ++p)
      visit(static_cast<std::uint32_t>(d), postings.lstTerm[p], p);
}

// With lstPosStart {0, 2, 5}, posting 1 covers positions 2 to 4, three in all. The span is a view
// and lasts only while the log is unchanged.
std::span<const TermOccurrence> PositionsOf(const CorpusPostings& postings, std::uint32_t p) {
  return {postings.lstPositions.data() + postings.lstPosStart[p], postings.lstPosStart[p + 1] - postings.lstPosStart[p]};
}

}  // namespace

std::vector<DocumentPositions> TermPositions(const CCorpusStore& corpus, std::size_t nIndex) {
  std::vector<DocumentPositions> found;
  if (nIndex < corpus.m_lstShares.size()) {
    for (const DocumentShare& share : corpus.m_lstShares[nIndex])
      found.push_back({share.nDoc, {share.arrOccur.data(), share.arrOccur.size()}});
    return found;
  }
  const CorpusPostings& postings = corpus.m_postings;
  ForEachPosting(postings, [&](std::uint32_t nDoc, std::uint32_t nTerm, std::uint32_t p) {
    if (nTerm == nIndex) found.push_back({nDoc, PositionsOf(postings, p)});
  });
  return found;
}

std::vector<FirstOccurrence> FirstOccurrences(const CCorpusStore& corpus) {
  std::vector<FirstOccurrence> first(corpus.m_lstTerms.size());
  if (!corpus.m_lstShares.empty()) {
    for (std::size_t i = 0; i < first.size() && i < corpus.m_lstShares.size(); ++i) {
      const std::vector<DocumentShare>& shares = corpus.m_lstShares[i];
      // Shares are added in document order, so the front one belongs to the first document.
      if (!shares.empty() && !shares.front().arrOccur.empty())
        first[i] = {shares.front().nDoc, shares.front().arrOccur[0].nPos};
    }
    return first;
  }
  const CorpusPostings& postings = corpus.m_postings;
  ForEachPosting(postings, [&](std::uint32_t nDoc, std::uint32_t nTerm, std::uint32_t p) {
    // The log runs in document order, so the first posting with positions settles a term and later
    // ones are ignored.
    if (nTerm < first.size() && first[nTerm].nDoc == FirstOccurrence::kNoDocument &&
        postings.lstPosStart[p + 1] > postings.lstPosStart[p])
      first[nTerm] = {nDoc, postings.lstPositions[postings.lstPosStart[p]].nPos};
  });
  return first;
}

}  // namespace lexorin
