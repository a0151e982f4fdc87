/*
 * Turns a text into a list of distinct terms: it cuts runs of one character class, joins
 * neighbours, trims, then filters and merges. One TermStore goes through these steps, and the
 * joining and merging steps build a second store and move it over the first. Joins pair neighbours
 * and read one position per entry, so they need text order and must come before the merge.
 */
#include "reference_analysis.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "analysis/rules/join_alphanumeric.h"
#include "analysis/rules/join_compound.h"
#include "analysis/rules/join_demonstrative.h"
#include "analysis/rules/join_key_phrase.h"

namespace lexorin::reference {
namespace {

CJoinSide SideOf(const CTermEntry& entry) { return CJoinSide(entry.GetText(), entry.GetKind()); }

// One pass: the entries in order, each paired with the last one kept. A
// join puts A's text and occurrence into B, which takes A's place at the
// end of the result. After a join the joined entry is paired with the next
// one again (bReexamine), or the next one is kept without being paired.
template <class Rule>
void Walk(TermStore& store, Rule rule, bool bReexamine) {
  TermStore out;
  bool bSkipNext = false;
  for (CTermEntry& entry : store) {
    if (out.empty() || bSkipNext) {
      out.push_back(std::move(entry));
      bSkipNext = false;
      continue;
    }
    CTermEntry& a = out.back();
    const int nKind = rule(SideOf(a), SideOf(entry));
    if (nKind == kNoJoin) {
      out.push_back(std::move(entry));
      continue;
    }
    // B's frequency is left alone, so joining two entries of frequency 1 still counts as one
    // occurrence, at A's position.
    entry.SetText(a.GetText() + entry.GetText());
    entry.SetKind(nKind);
    entry.SetOccurrence(a.m_arrOccur[0]);
    a = std::move(entry);
    // Without bReexamine, four entries A B C D that would all join give AB and CD: C is kept
    // unpaired, then D is paired with it.
    bSkipNext = !bReexamine;
  }
  store = std::move(out);
}

}  // namespace

TermStore SplitRuns(std::u16string_view text) {
  TermStore store;
  std::size_t nStart = 0;
  while (nStart < text.size()) {
    const int nClass = ClassOf(text[nStart]);
    std::size_t nEnd = nStart;
    while (nEnd < text.size() && ClassOf(text[nEnd]) == nClass) ++nEnd;
    if (nClass != CC_BLANK) {
      CTermEntry entry;
      entry.SetKind(nClass);
      entry.SetFreq(1);
      std::size_t nPos = nStart;
      if (nClass == CC_DELIM) {
        entry.SetText(u"\n");
      } else {
        // The character before ends the run stored last, so store.back() holds it. A run of just お
        // stays in the store with empty text.
        if (nClass == CC_KANJI && nStart > 0 && (text[nStart - 1] == u'お' || text[nStart - 1] == u'ご')) {
          store.back().GetText().pop_back();
          --nPos;
        }
        const bool bBlankAfter = nEnd < text.size() && ClassOf(text[nEnd]) == CC_BLANK;
        // For "お客 様" the run 客 has nStart 1 and nEnd 2; nPos moves back to 0, and the blank makes
        // the length 3, giving "お客 ".
        entry.SetText(text.substr(nPos, nEnd - nPos + (bBlankAfter ? 1 : 0)));
      }
      entry.SetOccurrence(TermOccurrence{static_cast<std::int32_t>(nPos)});
      store.push_back(std::move(entry));
    }
    nStart = nEnd;
  }
  return store;
}

void JoinAlphanumeric(TermStore& store, int /*bKeyPhrase*/) { Walk(store, AlphanumericJoinKind, true); }

void JoinDemonstrative(TermStore& store, int bKeyPhrase) {
  if (bKeyPhrase) Walk(store, DemonstrativeJoinKind, true);
}

void JoinCompound(TermStore& store, int bKeyPhrase) {
  Walk(
      store, [bKeyPhrase](const CJoinSide& a, const CJoinSide& b) { return CompoundJoinKind(a, b, bKeyPhrase != 0); },
      true);
}

void JoinKeyPhrase(TermStore& store, int bKeyPhrase) {
  if (bKeyPhrase) Walk(store, KeyPhraseJoinKind, false);
}

void JoinAll(TermStore& store, int bKeyPhrase) {
  JoinAlphanumeric(store, bKeyPhrase);
  JoinDemonstrative(store, bKeyPhrase);
  JoinCompound(store, bKeyPhrase);
  JoinKeyPhrase(store, bKeyPhrase);
}

void TrimAll(TermStore& store) {
  CTermEngine engine;  // for its trimming calls, which read no engine state
  for (CTermEntry& entry : store)
    while (engine.TrimSuffix(&entry)) {
    }
  for (CTermEntry& entry : store)
    while (engine.TrimPrefix(&entry)) {
    }
}

void MergeDuplicates(TermStore& store) {
  TermStore out;
  std::map<std::u16string, std::size_t> index;
  for (CTermEntry& entry : store) {
    const int nKind = entry.GetKind();
    // The frequency is tested before merging, so a hiragana term found twice as two entries of
    // frequency 1 loses both.
    if (nKind == CC_OTHER || nKind == CC_HALF_DIGIT || nKind == CC_FULL_DIGIT || entry.GetLength() <= 1 ||
        (nKind == CC_HIRAGANA && entry.GetFreq() == 1))
      continue;
    // The index holds a slot in out, taken before the push. Equal terms at positions 0 and 9
    // become one entry of frequency 2 with both positions, keeping the first one's kind.
    const auto [it, bNew] = index.emplace(entry.GetText(), out.size());
    if (bNew) {
      out.push_back(std::move(entry));
      continue;
    }
    CTermEntry& rep = out[it->second];
    rep.SetFreq(rep.GetFreq() + 1);
    rep.m_arrOccur.push_back(entry.m_arrOccur[0]);
  }
  store = std::move(out);
}

TermStore Analyze(std::u16string_view text, int bKeyPhrase) {
  TermStore store = SplitRuns(text);
  JoinAll(store, bKeyPhrase);
  TrimAll(store);
  MergeDuplicates(store);
  return store;
}

}  // namespace lexorin::reference
