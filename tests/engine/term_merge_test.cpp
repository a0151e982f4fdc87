// The merge of later pieces' stores (AddMerged) against a plain map-based
// merge of all their candidates at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "exclusion_precheck.h"
#include "term_engine.h"
#include "term_merge.h"

namespace lexorin {
namespace {

// A candidate as the merge gets it: frequency 1, one occurrence.
CTermEntry CandidateEntry(std::u16string_view text, int nKind, std::int32_t nPos) {
  CTermEntry entry;
  entry.SetText(text);
  entry.SetKind(nKind);
  entry.SetFreq(1);
  entry.SetOccurrence(TermOccurrence{nPos});
  return entry;
}

// Candidates in text order: one occurrence each, texts drawn (with many
// repeats) from nDistinct random texts of kanji, katakana, hiragana and
// letters, some of them dropped by the merge (hiragana, one unit, digits).
TermStore RandomCandidates(std::mt19937& rng, std::size_t nCount, std::size_t nDistinct, std::int32_t nFirstPos) {
  static const std::u16string kUnits = u"漢字解析毛質カタデーク ひらがなABCxyz09";
  static const int kKinds[] = {CC_KANJI, CC_KATAKANA, CC_HIRAGANA, CC_HALF_ALPHA, CC_HALF_DIGIT, TK_COMPOUND};
  TermStore store;
  for (std::size_t i = 0; i < nCount; ++i) {
    // The same seed per text number gives the same text and kind each time.
    std::minstd_rand textRng(static_cast<unsigned>(1 + rng() % nDistinct));
    std::u16string text;
    const std::size_t nLength = 1 + textRng() % 14;
    for (std::size_t k = 0; k < nLength; ++k) text += kUnits[textRng() % kUnits.size()];
    const int nKind = kKinds[textRng() % std::size(kKinds)];
    store.push_back(CandidateEntry(text, nKind, nFirstPos + static_cast<std::int32_t>(i)));
  }
  return store;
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

// The first surviving candidate of a text represents it; the others add
// their occurrence.
std::vector<MergedTerm> ReferenceMerge(const std::vector<const TermStore*>& parts) {
  std::vector<MergedTerm> out;
  std::map<std::u16string, std::size_t> index;
  for (const TermStore* part : parts) {
    for (const CTermEntry& e : *part) {
      if (IsDroppedCandidate(e)) continue;
      const auto [it, bNew] = index.emplace(e.GetText(), out.size());
      if (bNew) out.push_back({e.GetText(), e.GetKind(), 0, {}});
      MergedTerm& t = out[it->second];
      ++t.nFreq;
      t.positions.push_back(e.m_arrOccur.front().nPos);
    }
  }
  return out;
}

// A store merged from the candidates by a merger of its own, with its
// verdicts and hashes, as a piece of the analysis leaves it.
struct MergedPiece {
  TermStore entries;
  std::vector<std::uint8_t> verdicts;
  std::vector<std::uint32_t> hashes;
};

MergedPiece MergePiece(TermStore candidates) {
  MergedPiece piece;
  TermMerger merger(piece.entries);
  merger.KeepRuleVerdicts();
  merger.Add(candidates);
  merger.Finish();
  piece.verdicts = merger.TakeRuleVerdicts();
  piece.hashes = merger.TextHashes();
  return piece;
}

// Small later stores are merged on one thread, large ones on two: both
// must give the store of one merge over all candidates, verdicts included.
TEST(TermMerger, MergedPiecesGiveTheStoreOfOneMerge) {
  std::mt19937 rng(4242);
  const struct {
    std::size_t nPerPiece, nDistinct, nPieces;
  } kCases[] = {{300, 100, 2}, {5'000, 4'000, 3}, {60'000, 50'000, 2}, {40'000, 200'000, 3}};
  for (const auto& c : kCases) {
    std::vector<TermStore> candidates;
    for (std::size_t k = 0; k < c.nPieces; ++k)
      candidates.push_back(RandomCandidates(rng, c.nPerPiece, c.nDistinct, static_cast<std::int32_t>(k * c.nPerPiece)));
    std::vector<const TermStore*> parts;
    for (const TermStore& part : candidates) parts.push_back(&part);
    const std::vector<MergedTerm> expected = ReferenceMerge(parts);

    std::vector<MergedPiece> pieces;
    for (const TermStore& part : candidates) pieces.push_back(MergePiece(part));
    std::size_t nLargest = 0;
    for (std::size_t k = 1; k < pieces.size(); ++k) nLargest = std::max(nLargest, pieces[k].entries.size());

    TermStore store;
    TermMerger merger(store);
    merger.KeepRuleVerdicts();
    TermStore first = candidates[0];
    merger.Add(first);
    merger.Finish();
    for (std::size_t k = 1; k < pieces.size(); ++k) merger.AddMerged(pieces[k].entries, pieces[k].verdicts, pieces[k].hashes);
    ASSERT_EQ(Terms(store), expected) << c.nPerPiece << " candidates per piece, of " << c.nDistinct << " texts";
    const std::vector<std::uint8_t> verdicts = merger.TakeRuleVerdicts();
    ASSERT_EQ(verdicts.size(), store.size());
    for (std::size_t i = 0; i < store.size(); ++i) ASSERT_EQ(verdicts[i], BuiltInRuleVerdicts(store[i].GetText())) << i;
    if (c.nPerPiece >= 40'000) {
      EXPECT_GE(nLargest, TermMerger::kTwoThreadMergeEntries) << "the two-thread merge was not reached";
    }
  }
}

// Enough texts of one length that some of them share their index tag (32
// bits of the hash): every lookup that meets such a text must compare the
// whole of it. Here they differ only in their last three code units.
TEST(TermMerger, TextsThatDifferOnlyAtTheEndStayApart) {
  static const std::u16string kEnds = u"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲン"
                                      u"亜伊宇江尾加木久毛子佐志寸世曽多知津手都奈仁奴根野波比不部保間美";
  TermStore candidates;
  for (char16_t a : kEnds)
    for (char16_t b : kEnds)
      for (char16_t c : kEnds)
        candidates.push_back(CandidateEntry(std::u16string(u"共通する前置き") + a + b + c, TK_COMPOUND,
                                            static_cast<std::int32_t>(candidates.size())));
  const auto nTexts = static_cast<std::int32_t>(candidates.size());
  ASSERT_GT(nTexts, 300'000);

  // Merged once, then every text met again in a later merged store.
  MergedPiece later = MergePiece(candidates);
  for (CTermEntry& e : later.entries) e.SetOccurrence(TermOccurrence{nTexts + e.m_arrOccur.front().nPos});
  TermStore store;
  TermMerger merger(store);
  TermStore first = candidates;
  merger.Add(first);
  merger.Finish();
  ASSERT_EQ(store.size(), candidates.size()) << "texts merged that differ";
  merger.AddMerged(later.entries, later.verdicts, later.hashes);
  ASSERT_EQ(store.size(), candidates.size());
  const std::vector<MergedTerm> terms = Terms(store);
  for (std::size_t i = 0; i < terms.size(); ++i) {
    const auto nPos = static_cast<std::int32_t>(i);
    const MergedTerm expected{candidates[i].GetText(), TK_COMPOUND, 2, {nPos, nTexts + nPos}};
    ASSERT_EQ(terms[i], expected) << "entry " << i << " got another text's occurrence";
  }
}

TEST(TermMerger, MergedStoreNeedsOneHashPerEntry) {
  std::mt19937 rng(7);
  MergedPiece later = MergePiece(RandomCandidates(rng, 50, 20, 100));
  TermStore store;
  TermMerger merger(store);
  merger.Finish();
  later.hashes.pop_back();
  EXPECT_THROW(merger.AddMerged(later.entries, later.verdicts, later.hashes), std::invalid_argument);
}

}  // namespace
}  // namespace lexorin
