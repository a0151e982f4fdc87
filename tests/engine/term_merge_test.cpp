// The merge of candidates (Add) and of later pieces' stores (AddMerged)
// against the plain map-based merge of all their candidates at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "reference_analysis.h"
#include "analysis/term_engine.h"
#include "analysis/term_merge.h"

namespace lexorin {
namespace {

// Candidates in text order, as the merge gets them: views of texts kept
// here, one occurrence each.
class CCandidates {
 public:
  CCandidates() = default;
  // Moving keeps the texts where they are; a copy would not.
  CCandidates(CCandidates&&) = default;
  CCandidates(const CCandidates&) = delete;
  CCandidates& operator=(const CCandidates&) = delete;

  void Add(std::u16string_view text, int nKind, std::int32_t nPos) {
    const std::u16string& kept = m_lstTexts.emplace_back(text);
    Candidate& c = *m_lstBatch.Room(1);
    c.pText = kept.data();
    c.nLength = static_cast<std::uint32_t>(kept.size());
    c.nPos = nPos;
    c.nKind = nKind;
    c.nBuffer = Candidate::kInSource;
    m_lstBatch.Commit(1);
  }
  const CCandidateBatch& Batch() const { return m_lstBatch; }
  // The same candidates as store entries of frequency 1.
  TermStore AsStore() const {
    TermStore store;
    for (std::size_t i = 0; i < m_lstBatch.size(); ++i) {
      CTermEntry& e = store.emplace_back();
      e.SetText(m_lstBatch[i].GetText());
      e.SetKind(m_lstBatch[i].GetKind());
      e.SetFreq(1);
      e.SetOccurrence(TermOccurrence{m_lstBatch[i].nPos});
    }
    return store;
  }

 private:
  std::deque<std::u16string> m_lstTexts;
  CCandidateBatch m_lstBatch;
};

// nCount candidates from nFirstPos on, texts drawn (with many repeats) from
// nDistinct random texts of kanji, katakana, hiragana and letters, some of
// them dropped by the merge (hiragana, one unit, digits).
CCandidates RandomCandidates(std::mt19937& rng, std::size_t nCount, std::size_t nDistinct, std::int32_t nFirstPos) {
  static const std::u16string kUnits = u"漢字解析毛質カタデーク ひらがなABCxyz09";
  static const int kKinds[] = {CC_KANJI, CC_KATAKANA, CC_HIRAGANA, CC_HALF_ALPHA, CC_HALF_DIGIT, TK_COMPOUND};
  CCandidates candidates;
  for (std::size_t i = 0; i < nCount; ++i) {
    // The same seed per text number gives the same text and kind each time.
    std::minstd_rand textRng(static_cast<unsigned>(1 + rng() % nDistinct));
    std::u16string text;
    const std::size_t nLength = 1 + textRng() % 14;
    for (std::size_t k = 0; k < nLength; ++k) text += kUnits[textRng() % kUnits.size()];
    const int nKind = kKinds[textRng() % std::size(kKinds)];
    candidates.Add(text, nKind, nFirstPos + static_cast<std::int32_t>(i));
  }
  return candidates;
}

struct MergedTerm {
  std::u16string text;
  int nKind;
  int nFreq;
  std::vector<std::int32_t> positions;
  bool operator==(const MergedTerm&) const = default;
};

std::vector<MergedTerm> Terms(const TermStore& store) {
  std::vector<MergedTerm> out;
  for (const CTermEntry& e : store) {
    MergedTerm t{e.GetText(), e.GetKind(), e.GetFreq(), {}};
    for (const TermOccurrence& occ : e.m_arrOccur) t.positions.push_back(occ.nPos);
    out.push_back(std::move(t));
  }
  return out;
}

// The reference merge of all the candidates, in order.
std::vector<MergedTerm> ReferenceMerge(const std::vector<CCandidates>& parts) {
  TermStore all;
  for (const CCandidates& part : parts)
    for (CTermEntry& e : part.AsStore()) all.push_back(std::move(e));
  reference::MergeDuplicates(all);
  return Terms(all);
}

// A store merged from the candidates by a merger of its own, with its
// hashes, as a piece of the analysis leaves it.
struct MergedPiece {
  TermStore lstEntries;
  std::vector<std::uint32_t> arrHashes;
};

MergedPiece MergePiece(const CCandidates& candidates) {
  MergedPiece piece;
  CTermMerger merger(piece.lstEntries);
  merger.Add(candidates.Batch());
  merger.Finish();
  piece.arrHashes = merger.TextHashes();
  return piece;
}

// Later stores of any size, merged into the first piece's, must give the
// store of one merge over all candidates.
TEST(TermMerger, MergedPiecesGiveTheStoreOfOneMerge) {
  std::mt19937 rng(4242);
  const struct {
    std::size_t nPerPiece, nDistinct, nPieces;
  } kCases[] = {{300, 100, 2}, {5'000, 4'000, 3}, {60'000, 50'000, 2}, {40'000, 200'000, 3}};
  for (const auto& c : kCases) {
    std::vector<CCandidates> candidates;
    candidates.reserve(c.nPieces);
    for (std::size_t k = 0; k < c.nPieces; ++k)
      candidates.push_back(RandomCandidates(rng, c.nPerPiece, c.nDistinct, static_cast<std::int32_t>(k * c.nPerPiece)));
    const std::vector<MergedTerm> expected = ReferenceMerge(candidates);

    std::vector<MergedPiece> pieces;
    for (const CCandidates& part : candidates) pieces.push_back(MergePiece(part));

    // The first piece's candidates added in batches of any size.
    TermStore store;
    CTermMerger merger(store);
    const CCandidateBatch& first = candidates[0].Batch();
    for (std::size_t nBegin = 0; nBegin < first.size();) {
      const std::size_t nEnd = std::min(first.size(), nBegin + 1 + rng() % 700);
      CCandidates part;
      for (std::size_t i = nBegin; i < nEnd; ++i) part.Add(first[i].GetText(), first[i].GetKind(), first[i].nPos);
      merger.Add(part.Batch());
      nBegin = nEnd;
    }
    merger.Finish();
    for (std::size_t k = 1; k < pieces.size(); ++k) merger.AddMerged(pieces[k].lstEntries, pieces[k].arrHashes);
    ASSERT_EQ(Terms(store), expected) << c.nPerPiece << " candidates per piece, of " << c.nDistinct << " texts";
  }
}

// Enough texts of one length that some of them share their index tag (32
// bits of the hash): every lookup that meets such a text must compare the
// whole of it. Here they differ only in their last three code units.
TEST(TermMerger, TextsThatDifferOnlyAtTheEndStayApart) {
  static const std::u16string kEnds = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
                                      u"亜伊宇江尾加木久毛子佐志寸世曽多知津手都奈仁奴根野波比不部保間美";
  CCandidates candidates, again;
  std::int32_t nTexts = 0;
  for (char16_t a : kEnds)
    for (char16_t b : kEnds)
      for (char16_t c : kEnds) candidates.Add(std::u16string(u"共通する前置き") + a + b + c, TK_COMPOUND, nTexts++);
  ASSERT_GT(nTexts, 300'000);
  for (std::size_t i = 0; i < candidates.Batch().size(); ++i) {
    const Candidate& c = candidates.Batch()[i];
    again.Add(c.GetText(), c.GetKind(), nTexts + c.nPos);
  }

  // Merged once, then every text met again in a later merged store.
  MergedPiece later = MergePiece(again);
  TermStore store;
  CTermMerger merger(store);
  merger.Add(candidates.Batch());
  merger.Finish();
  ASSERT_EQ(store.size(), static_cast<std::size_t>(nTexts)) << "texts merged that differ";
  merger.AddMerged(later.lstEntries, later.arrHashes);
  ASSERT_EQ(store.size(), static_cast<std::size_t>(nTexts));
  const std::vector<MergedTerm> terms = Terms(store);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const auto nPos = static_cast<std::int32_t>(i);
    const MergedTerm expected{std::u16string(candidates.Batch()[i].GetText()), TK_COMPOUND, 2, {nPos, nTexts + nPos}};
    ASSERT_EQ(terms[i], expected) << "entry " << i << " got another text's occurrence";
  }
}

TEST(TermMerger, MergedStoreNeedsOneHashPerEntry) {
  std::mt19937 rng(7);
  MergedPiece later = MergePiece(RandomCandidates(rng, 50, 20, 100));
  TermStore store;
  CTermMerger merger(store);
  merger.Finish();
  later.arrHashes.pop_back();
  EXPECT_THROW(merger.AddMerged(later.lstEntries, later.arrHashes), std::invalid_argument);
}

}  // namespace
}  // namespace lexorin
