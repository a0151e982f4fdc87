// Analyze: classification, run split, joining, trimming and the merge,
// segment by segment, in pieces of the text at the same time (the pieces'
// threads: piece_scheduler.h).
#include "analysis/extraction.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/candidate.h"
#include "analysis/join_passes.h"
#include "platform/threads.h"
#include "analysis/piece_scheduler.h"
#include "analysis/prefix_trim.h"
#include "analysis/suffix_trim.h"
#include "analysis/term_engine.h"
#include "analysis/term_merge.h"
#include "analysis/text_pieces.h"

namespace lexorin {
namespace {

constexpr char16_t kHonorificO = u'お';
constexpr char16_t kHonorificGo = u'ご';
// About how many code units the analysis takes at a time: some hundreds of
// candidates, which stay in the processor's caches.
constexpr std::size_t kSegmentUnits = 2048;
// Code units classified together by the run split: one bit each in a word.
constexpr std::size_t kBlockUnits = 64;

// The お/ご rule: an お or ご right before a kanji run belongs to that run
// (ご確認, お問い合わせ), not to the hiragana run it ends. How many code
// units (0 or 1) before nStart move onto a run of class nClass; computed
// without branches, as the runs are emitted.
inline std::size_t HonorificPrefixLength(std::u16string_view strSource, std::size_t nStart, int nClass) {
  const char16_t uBefore = strSource[nStart - (nStart != 0)];
  return (nClass == CC_KANJI) & (nStart != 0) & ((uBefore == kHonorificO) | (uBefore == kHonorificGo));
}

// Cuts the source text into maximal runs of one class and appends one
// candidate per run that is not blank. The first blank after a run ends its
// text; a delimiter run becomes one LF; the お/ご rule above moves a code
// unit from the end of one candidate to the front of the next. Candidates are written into room taken a block of runs at a
// time, blank runs included, and only the others are kept: which runs are
// blank follows the text and would defeat branch prediction.
class CRunSplitter {
 public:
  CRunSplitter(std::u16string_view strSource, CCandidateBatch& batch) : m_strSource(strSource), m_lstBatch(batch) {}

  // Room for the runs that start in one block of code units.
  void TakeRoom() {
    m_pRoom = m_lstBatch.Room(kBlockUnits + 1);
    m_nWritten = 0;
  }
  // The candidates written since TakeRoom join the batch.
  void Commit() {
    m_lstBatch.Commit(m_nWritten);
    m_pRoom += m_nWritten;
    m_nWritten = 0;
  }

  void Emit(std::size_t nStart, std::size_t nEnd, int nClass, bool bWithBlank) {
    static constexpr char16_t kLineFeed[] = u"\n";
    Candidate* const p = m_pRoom + m_nWritten;
    const std::size_t nPrefix = HonorificPrefixLength(m_strSource, nStart, nClass);
    // The candidate before this one is the hiragana run that ended with it.
    if (nPrefix != 0) p[-1].nLength -= static_cast<std::uint32_t>(nPrefix);
    const std::size_t nPos = nStart - nPrefix;
    const bool bDelim = nClass == CC_DELIM;
    p->pText = bDelim ? kLineFeed : m_strSource.data() + nPos;
    p->nLength = bDelim ? 1 : static_cast<std::uint32_t>(nEnd - nPos + (bWithBlank ? 1 : 0));
    p->nBuffer = bDelim ? Candidate::kFixed : Candidate::kInSource;
    p->nPos = static_cast<std::int32_t>(nPos);
    p->nKind = nClass;
    m_nWritten += nClass != CC_BLANK;
  }

 private:
  std::u16string_view m_strSource;
  CCandidateBatch& m_lstBatch;
  Candidate* m_pRoom = nullptr;
  std::size_t m_nWritten = 0;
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

// Run split, joining, trimming and the merge of strText[nBegin, nEnd) into
// the merger's store, one segment at a time. The range starts and ends where
// a piece may (IsPieceStart), or at the text's ends; it follows what the
// merger was given before. The text goes through the steps a segment at a
// time, so the candidates of a long text never exist all at once: the
// working set stays in the caches and memory stays near the size of the
// result. A segment, too, ends where a delimiter run ends. segment: an empty
// batch, left empty, whose room the ranges of one merger share.
void ExtractRange(std::u16string_view strText, std::size_t nBegin, std::size_t nEnd, int bKeyPhrase,
                  CTermMerger& merger, CCandidateBatch& segment) {
  segment.reserve(kSegmentUnits);
  CRunSplitter splitter(strText, segment);
  // Joining (join_passes.h), then trimming: all endings off, then all
  // leading words. Trimming looks at nothing but the candidate itself, so
  // each one is trimmed as soon as the joining has settled it; the result is
  // that of trimming after all joins. A candidate the merge drops stays
  // dropped after trimming, so it is not trimmed.
  auto joinTrimMerge = [bKeyPhrase, &segment, &merger] {
    JoinCandidates(segment, bKeyPhrase, [](Candidate& c) {
      if (!IsDroppedCandidate(c)) TrimCandidate(c);
    });
    merger.Add(segment);
    segment.Clear();
  };
  const char16_t* pText = strText.data();
  std::size_t nStart = nBegin;  // of the current run
  int nClass = ClassOf(pText[nBegin]);
  std::size_t nSegmentEnd = nBegin + kSegmentUnits;
  // Code units are classified a block at a time into a bit mask of the run
  // starts, without a branch; the runs are then visited bit by bit. A loop
  // that branched on every code unit would guess wrong at almost every run
  // start, as runs of Japanese text are two or three code units long.
  std::uint8_t classes[kBlockUnits];
  for (std::size_t nBlock = nBegin + 1; nBlock < nEnd; nBlock += kBlockUnits) {
    splitter.TakeRoom();
    const std::size_t nUnits = std::min(kBlockUnits, nEnd - nBlock);
    std::uint64_t starts = 0;
    std::uint8_t prev = static_cast<std::uint8_t>(ClassOf(pText[nBlock - 1]));
    for (std::size_t k = 0; k < nUnits; ++k) {
      const std::uint8_t c = static_cast<std::uint8_t>(ClassOf(pText[nBlock + k]));
      starts |= static_cast<std::uint64_t>(c != prev) << k;
      classes[k] = prev = c;
    }
    for (; starts != 0; starts &= starts - 1) {
      const std::size_t k = static_cast<std::size_t>(std::countr_zero(starts));
      const std::size_t i = nBlock + k;
      const int c = classes[k];
      // The blank that ends a run belongs to it and also starts the next run.
      splitter.Emit(nStart, i, nClass, c == CC_BLANK);
      if ((nClass == CC_DELIM) & (i >= nSegmentEnd)) {
        splitter.Commit();
        joinTrimMerge();
        splitter.TakeRoom();
        nSegmentEnd = i + kSegmentUnits;
      }
      nStart = i;
      nClass = c;
    }
    splitter.Commit();
  }
  // The end of a piece is the end of a delimiter run or of the text: no blank follows.
  splitter.TakeRoom();
  splitter.Emit(nStart, nEnd, nClass, false);
  splitter.Commit();
  joinTrimMerge();
}

// Room for more distinct terms than texts usually hold (one in fifty code
// units on the benchmark corpus), so that a store is rarely moved while it
// grows; pages of the room that stay unused are never touched.
void ReserveStore(TermStore& store, std::size_t nUnits) { store.reserve(nUnits / 16 + 64); }

}  // namespace

std::size_t AnalysisPartCount(std::size_t nLength) {
  return std::clamp<std::size_t>(nLength / kMinPartUnits, 1, ProcessorCount());
}

// The analysis as a pipeline: the text cut into pieces (PieceBounds), each
// piece's steps through ExtractRange into a store of its own on its own
// thread (AnalyseInPieces), and those stores merged into the first piece's
// in text order.
void ExtractTerms(std::u16string_view strText, int bKeyPhrase, std::size_t nParts, std::size_t nMinPartUnits,
                  TermStore& store, std::size_t nStepUnits) {
  const std::vector<std::size_t> bounds = PieceBounds(strText, nParts, nMinPartUnits);
  auto analyse = [strText, bKeyPhrase](std::size_t nUnits, const StepSource& steps) {
    PieceStore piece;
    ReserveStore(piece.lstEntries, nUnits);
    CTermMerger merger(piece.lstEntries);
    merger.ExpectText(nUnits);
    CCandidateBatch segment;
    steps([&](TextRange range) { ExtractRange(strText, range.nBegin, range.nEnd, bKeyPhrase, merger, segment); });
    merger.Finish();
    piece.arrHashes = merger.TextHashes();
    return piece;
  };
  // The first piece goes straight into the store. Its index ends up holding
  // the terms of the whole text: sized for them now, it is not rebuilt when
  // the other pieces come in.
  std::optional<CTermMerger> merger;
  auto analyseFirst = [&](const StepSource& steps) {
    store.clear();
    store.shrink_to_fit();
    ReserveStore(store, bounds[1]);
    merger.emplace(store);
    merger->ExpectText(strText.size());
    CCandidateBatch segment;
    steps([&](TextRange step) { ExtractRange(strText, step.nBegin, step.nEnd, bKeyPhrase, *merger, segment); });
    merger->Finish();
  };
  for (PieceStore& piece : AnalyseInPieces(strText, bounds, nStepUnits, analyse, analyseFirst))
    merger->AddMerged(piece.lstEntries, piece.arrHashes);
}

int CTermEngine::Analyze(int bKeyPhrase) {
  if (m_strSource.empty()) {
    // No text, no terms (the store was emptied with the text).
    m_lstTerms.clear();
    return 1;
  }
  ExtractTerms(m_strSource, bKeyPhrase, AnalysisPartCount(m_strSource.size()), kMinPartUnits, m_lstTerms);
  return 1;
}

}  // namespace lexorin
