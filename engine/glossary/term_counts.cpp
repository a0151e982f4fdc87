// Corpus counts: made from a corpus, looked up, added up.
#include "glossary/term_counts.h"

#include <algorithm>
#include <limits>

namespace lexorin {
namespace {

bool TermLess(const CountedTerm& a, const CountedTerm& b) { return a.strTerm < b.strTerm; }

// Adds n to sum unless the result would pass the maximum; sum is then left as it was. The test
// subtracts from the maximum because sum + n could itself overflow. Neither number may be
// negative: the subtraction would overflow for a negative sum.
bool AddChecked(std::int64_t& sum, std::int64_t n) {
  if (n > std::numeric_limits<std::int64_t>::max() - sum) return false;
  sum += n;
  return true;
}

}  // namespace

// A binary search, so it relies on lstTerms being sorted by code units. lower_bound stops at the
// first term not less than strTerm, which may be a different one, hence the comparison after it.
const CountedTerm* TermCounts::Find(std::u16string_view strTerm) const {
  const auto found = std::lower_bound(lstTerms.begin(), lstTerms.end(), strTerm,
                                      [](const CountedTerm& t, std::u16string_view s) { return t.strTerm < s; });
  return found != lstTerms.end() && found->strTerm == strTerm ? &*found : nullptr;
}

TermCounts CountsOf(const CCorpusStore& corpus) {
  TermCounts counts;
  counts.bKeyPhrase = corpus.m_bKeyPhrase;
  counts.bFoldedBlanks = corpus.m_bFoldedBlanks;
  counts.nSize = corpus.m_nSize;
  counts.nFiles = corpus.m_nDocuments;
  counts.lstTerms.reserve(corpus.m_lstTerms.size());
  // m_lstDocs runs parallel to m_lstTerms: the same index gives a term's document count.
  for (std::size_t i = 0; i < corpus.m_lstTerms.size(); ++i) {
    const CTermEntry& entry = corpus.m_lstTerms[i];
    counts.lstTerms.push_back({entry.GetText(), entry.GetKind(), entry.GetFreq(), corpus.m_lstDocs[i]});
  }
  // Find and MergeCounts both need this order.
  std::sort(counts.lstTerms.begin(), counts.lstTerms.end(), TermLess);
  return counts;
}

bool CountedAlike(const TermCounts& a, const TermCounts& b, std::string* pError) {
  const auto modeName = [](int bKeyPhrase) { return bKeyPhrase ? "keyphrase" : "keyword"; };
  const auto blanksName = [](bool bFolded) { return bFolded ? "folded" : "kept"; };
  // Negating both sides compares them as truth values, so 1 and 2 count as the same mode.
  if (!a.bKeyPhrase != !b.bKeyPhrase) {
    *pError = std::string("counts of different modes (mode=") + modeName(a.bKeyPhrase) + " and mode=" +
              modeName(b.bKeyPhrase) + ")";
    return false;
  }
  if (a.bFoldedBlanks != b.bFoldedBlanks) {
    *pError = std::string("counts with different blank folding (blanks=") + blanksName(a.bFoldedBlanks) +
              " and blanks=" + blanksName(b.bFoldedBlanks) + ")";
    return false;
  }
  return true;
}

bool MergeCounts(TermCounts& counts, const TermCounts& later, std::string* pError) {
  if (!CountedAlike(counts, later, pError)) {
    *pError += " cannot be merged";
    return false;
  }
  // The sums go into a separate object, so a failure halfway leaves counts untouched.
  TermCounts merged;
  merged.bKeyPhrase = counts.bKeyPhrase;
  merged.bFoldedBlanks = counts.bFoldedBlanks;
  merged.nSize = counts.nSize;
  merged.nFiles = counts.nFiles;
  bool bFits = AddChecked(merged.nSize, later.nSize) && AddChecked(merged.nFiles, later.nFiles);
  merged.lstTerms.reserve(counts.lstTerms.size() + later.lstTerms.size());
  auto a = counts.lstTerms.cbegin();
  auto b = later.lstTerms.cbegin();
  while (bFits && (a != counts.lstTerms.cend() || b != later.lstTerms.end())) {
    // Takes the smaller head of two sorted lists: {a, c} and {b, c} give a, b, then one c with
    // both frequencies and document counts added. This needs both lists sorted and free of
    // duplicates, and the result is then so too.
    if (b == later.lstTerms.end() || (a != counts.lstTerms.cend() && TermLess(*a, *b))) {
      merged.lstTerms.push_back(*a++);
    } else if (a == counts.lstTerms.cend() || TermLess(*b, *a)) {
      merged.lstTerms.push_back(*b++);
    } else {
      CountedTerm& term = merged.lstTerms.emplace_back(*a++);
      // A sum that does not fit ends the loop, and the half-built list is dropped below.
      bFits = AddChecked(term.nFreq, b->nFreq) && AddChecked(term.nDocs, b->nDocs);
      ++b;
    }
  }
  if (!bFits) {
    *pError = "the merged counts pass 9223372036854775807";
    return false;
  }
  counts = std::move(merged);
  return true;
}

}  // namespace lexorin
