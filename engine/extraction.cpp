// Analyze: classification, run split, joining, trimming and the merge,
// segment by segment.
#include <cstddef>

#include "candidate.h"
#include "join_passes.h"
#include "prefix_trim.h"
#include "suffix_trim.h"
#include "term_engine.h"
#include "term_merge.h"

namespace lexorin {
namespace {

constexpr char16_t kHonorificO = u'お';
constexpr char16_t kHonorificGo = u'ご';
// About how many code units the analysis takes at a time: some hundreds of
// candidates, which stay in the processor's caches.
constexpr std::size_t kSegmentUnits = 2048;

// Cuts the source text into maximal runs of one class and appends one
// candidate per run that is not blank. The first blank after a run ends its
// text; a delimiter run becomes one LF; an お or ご right before a kanji run
// moves from the end of the preceding hiragana candidate to the front of the
// kanji one.
class RunSplitter {
 public:
  RunSplitter(const std::u16string& strSource, CandidateBatch& batch) : m_src(strSource), m_batch(batch) {}

  void Emit(std::size_t nStart, std::size_t nEnd, int nClass, bool bWithBlank) {
    static constexpr char16_t kLineFeed[] = u"\n";
    Candidate c;
    c.nKind = nClass;
    std::size_t nPos = nStart;
    if (nClass == CC_DELIM) {
      c.pText = kLineFeed;
      c.nLength = 1;
      c.nBuffer = Candidate::kFixed;
    } else {
      if (nClass == CC_KANJI && nStart >= 1 &&
          (m_src[nStart - 1] == kHonorificO || m_src[nStart - 1] == kHonorificGo)) {
        // The candidate before this one is the hiragana run that ended with it.
        --m_batch.back().nLength;
        nPos = nStart - 1;
      }
      c.pText = m_src.data() + nPos;
      c.nLength = static_cast<std::uint32_t>(nEnd - nPos + (bWithBlank ? 1 : 0));
    }
    c.nPos = static_cast<std::int32_t>(nPos);
    m_batch.push_back(c);
  }

 private:
  const std::u16string& m_src;
  CandidateBatch& m_batch;
};

// Trims a settled candidate: all endings off, then all leading words, by
// moving the ends of its view.
void TrimCandidate(Candidate& c) {
  c.nLength -= static_cast<std::uint32_t>(TrimmedEndingsLength(c.GetText()));
  const std::size_t nCut = TrimmedBeginningsLength(c.GetText());
  c.pText += nCut;
  c.nLength -= static_cast<std::uint32_t>(nCut);
  c.nPos += static_cast<std::int32_t>(nCut);
}

}  // namespace

int CTermEngine::Analyze(int bKeyPhrase) {
  ClearRuleVerdicts();  // the store is about to be rebuilt
  // Each code unit is classified as the run split reaches it; no class list
  // of the whole text is kept.
  m_lstClass.clear();
  m_lstClass.shrink_to_fit();

  // Joining (join_passes.h), then trimming: all endings off, then all
  // leading words. Trimming looks at nothing but the entry itself, so each
  // entry is trimmed as soon as the joining has settled it; the result is
  // that of trimming after all joins. An entry the merge drops whatever its
  // text (by kind, or already too short) stays dropped after trimming, which
  // keeps kind and frequency and only shortens, so it is not trimmed at all.
  const std::size_t nLen = m_strSource.size();
  if (nLen == 0) {
    // No text: the store, normally empty here, goes through the later steps as it is.
    JoinCandidates(m_lstTerms, bKeyPhrase, [this](CTermEntry& entry) {
      if (IsDroppedCandidate(entry)) return;
      while (TrimSuffix(&entry)) {
      }
      TrimAllPrefixes(entry);  // TrimPrefix until it returns 0, in one erase
    });
    MergeDuplicates(m_lstTerms);
    return 1;
  }

  // The text goes through run split, joining, trimming and merge one segment
  // at a time, so the candidates of a long text never exist all at once: the
  // working set stays in the caches and memory stays near the size of the
  // result. A segment ends where a delimiter run ends. No join takes a
  // delimiter entry (its text is one LF) on either side, and a kanji run
  // after it has no お or ご to take, so cutting there gives the candidates,
  // in the order, of one pass over the whole text.
  m_lstTerms.clear();
  m_lstTerms.shrink_to_fit();
  // Room for more distinct terms than texts usually hold (one in fifty code
  // units on the benchmark corpus), so that the store is rarely moved while
  // it grows; pages of the room that stay unused are never touched.
  m_lstTerms.reserve(nLen / 16 + 64);
  TermMerger merger(m_lstTerms);
  CandidateBatch segment;
  segment.reserve(kSegmentUnits);
  RunSplitter splitter(m_strSource, segment);
  auto joinTrimMerge = [bKeyPhrase, &segment, &merger] {
    JoinCandidates(segment, bKeyPhrase, [](Candidate& c) {
      if (!IsDroppedCandidate(c)) TrimCandidate(c);
    });
    merger.Add(segment);
    segment.Clear();
  };
  const char16_t* pText = m_strSource.data();
  std::size_t nStart = 0;  // of the current run
  int nClass = ClassifyChar(pText[0]);
  std::size_t nSegmentEnd = kSegmentUnits;
  for (std::size_t i = 1; i < nLen; ++i) {
    const int c = ClassifyChar(pText[i]);
    if (c == nClass) continue;
    // The blank that ends a run belongs to it and also starts the next run.
    if (nClass != CC_BLANK) splitter.Emit(nStart, i, nClass, c == CC_BLANK);
    if (nClass == CC_DELIM && i >= nSegmentEnd) {
      joinTrimMerge();
      nSegmentEnd = i + kSegmentUnits;
    }
    nStart = i;
    nClass = c;
  }
  if (nClass != CC_BLANK) splitter.Emit(nStart, nLen, nClass, false);
  joinTrimMerge();
  merger.Finish();
  return 1;
}

}  // namespace lexorin
