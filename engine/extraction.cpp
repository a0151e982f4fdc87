// Analyze: classification, run split, joining, trimming and the merge.
#include <cstddef>

#include "join_passes.h"
#include "prefix_trim.h"
#include "term_engine.h"
#include "term_merge.h"

namespace lexorin {
namespace {

constexpr char16_t kHonorificO = u'お';
constexpr char16_t kHonorificGo = u'ご';

// Cuts the source text into maximal runs of one class and appends one entry
// per run that is not blank. The first blank after a run ends its text; a
// delimiter run becomes one LF; an お or ご right before a kanji run moves
// from the end of the preceding hiragana entry to the front of the kanji one.
class RunSplitter {
 public:
  RunSplitter(const std::u16string& strSource, TermStore& store) : m_src(strSource), m_store(store) {}

  void Emit(std::size_t nStart, std::size_t nEnd, int nClass, bool bWithBlank) {
    CTermEntry& entry = m_store.emplace_back();
    entry.SetKind(nClass);
    entry.SetFreq(1);
    std::size_t nPos = nStart;
    if (nClass == CC_DELIM) {
      entry.GetText().assign(1, u'\n');
    } else {
      if (nClass == CC_KANJI && nStart >= 1 &&
          (m_src[nStart - 1] == kHonorificO || m_src[nStart - 1] == kHonorificGo)) {
        // The entry before this one is the hiragana run that ended with it.
        m_store[m_store.size() - 2].GetText().pop_back();
        nPos = nStart - 1;
      }
      entry.GetText().assign(m_src, nPos, nEnd - nPos + (bWithBlank ? 1 : 0));
    }
    entry.m_arrOccur.push_back(TermOccurrence{static_cast<std::int32_t>(nPos)});
  }

 private:
  const std::u16string& m_src;
  TermStore& m_store;
};

}  // namespace

int CTermEngine::Analyze(int bKeyPhrase) {
  ClearRuleVerdicts();  // the store is about to be rebuilt
  // 1. Classification; counting the class changes bounds the number of runs,
  // so the store is allocated once.
  const std::size_t nLen = m_strSource.size();
  m_lstClass.clear();
  m_lstClass.resize(nLen);
  std::size_t nRuns = nLen ? 1 : 0;
  for (std::size_t i = 0; i < nLen; ++i) {
    m_lstClass[i] = static_cast<std::uint8_t>(ClassifyChar(m_strSource[i]));
    nRuns += (i > 0 && m_lstClass[i] != m_lstClass[i - 1]);
  }

  // 2-3. Run split.
  if (nLen != 0) {
    m_lstTerms.clear();
    m_lstTerms.shrink_to_fit();
    m_lstTerms.reserve(nRuns);
    RunSplitter splitter(m_strSource, m_lstTerms);
    std::size_t nStart = 0;
    int nClass = m_lstClass[0];
    for (std::size_t i = 1; i < nLen; ++i) {
      const int c = m_lstClass[i];
      if (c == nClass) continue;
      // The blank that ends a run belongs to it and also starts the next run.
      if (nClass != CC_BLANK) splitter.Emit(nStart, i, nClass, c == CC_BLANK);
      nStart = i;
      nClass = c;
    }
    if (nClass != CC_BLANK) splitter.Emit(nStart, nLen, nClass, false);
  }

  m_lstClass.clear();
  m_lstClass.shrink_to_fit();

  // 4-5. Joining (join_passes.h), then trimming: all endings off, then all
  // leading words. Trimming looks at nothing but the entry itself, so each
  // entry is trimmed as soon as the joining has settled it; the result is
  // that of trimming after all joins, and the store, large on a long text,
  // is walked once for both. An entry the merge drops whatever its text (by
  // kind, or already too short) stays dropped after trimming, which keeps
  // kind and frequency and only shortens, so it is not trimmed at all.
  JoinCandidates(m_lstTerms, bKeyPhrase, [this](CTermEntry& entry) {
    if (IsDroppedCandidate(entry)) return;
    while (TrimSuffix(&entry)) {
    }
    TrimAllPrefixes(entry);  // TrimPrefix until it returns 0, in one erase
  });

  // 6-7. Duplicate merge and store rebuild.
  MergeDuplicates(m_lstTerms);
  return 1;
}

}  // namespace lexorin
