// Log-likelihood and log ratio of terms against a reference corpus.
#include "glossary/keyness.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <stdexcept>

namespace lexorin {
namespace {

// O·ln(O/E), 0 for an O of 0.
double Term(double dObserved, double dExpected) {
  return dObserved > 0 ? dObserved * std::log(dObserved / dExpected) : 0.0;
}

}  // namespace

KeynessScore ComputeKeyness(std::int64_t nFreq, std::int64_t nSize, std::int64_t nRefFreq, std::int64_t nRefSize) {
  const double o1 = static_cast<double>(nFreq), o2 = static_cast<double>(nRefFreq);
  const double n1 = static_cast<double>(nSize), n2 = static_cast<double>(nRefSize);
  KeynessScore score;
  score.nRefFreq = nRefFreq;
  const double dBoth = o1 + o2;
  if (dBoth > 0) {
    const double e1 = n1 * dBoth / (n1 + n2), e2 = n2 * dBoth / (n1 + n2);
    // G² is never negative; rounding may leave a tiny negative for equal rates.
    const double dG2 = std::max(0.0, 2.0 * (Term(o1, e1) + Term(o2, e2)));
    score.dLogLikelihood = o1 < e1 ? -dG2 : dG2;
  }
  const double a = nFreq > 0 ? o1 : 0.5, b = nRefFreq > 0 ? o2 : 0.5;
  score.dLogRatio = std::log2((a / n1) / (b / n2));
  return score;
}

std::vector<KeynessScore> ScoreKeyness(const TermStore& target, const TermCounts& reference) {
  if (reference.nSize <= 0) throw std::invalid_argument("the reference corpus holds no terms");
  std::int64_t nSize = 0;
  for (const CTermEntry& entry : target) nSize += entry.GetFreq();
  // The target's terms in text order, walked beside the reference's: one
  // pass over each instead of a search per term.
  std::vector<std::size_t> order(target.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&target](std::size_t a, std::size_t b) { return target[a].GetText() < target[b].GetText(); });
  std::vector<KeynessScore> scores(target.size());
  auto ref = reference.lstTerms.begin();
  for (std::size_t i : order) {
    const std::u16string& strText = target[i].GetText();
    while (ref != reference.lstTerms.end() && ref->strTerm < strText) ++ref;
    const bool bFound = ref != reference.lstTerms.end() && ref->strTerm == strText;
    scores[i] = ComputeKeyness(target[i].GetFreq(), nSize, bFound ? ref->nFreq : 0, reference.nSize);
  }
  return scores;
}

void SortByKeyness(TermView& view, const TermStore& target, const std::vector<KeynessScore>& scores, bool bReverse) {
  const auto less = [&](const CTermEntry* a, const CTermEntry* b) {
    const double da = scores[static_cast<std::size_t>(a - target.data())].dLogLikelihood;
    const double db = scores[static_cast<std::size_t>(b - target.data())].dLogLikelihood;
    if (da != db) return da > db;
    return a->GetText() < b->GetText();
  };
  if (bReverse)
    std::sort(view.begin(), view.end(), [&less](const CTermEntry* a, const CTermEntry* b) { return less(b, a); });
  else
    std::sort(view.begin(), view.end(), less);
}

void AppendScore(std::string& out, double dScore) {
  // to_chars, unlike printf, writes a full stop whatever the locale.
  char buf[64];
  const char* pEnd = std::to_chars(buf, buf + sizeof buf, dScore, std::chars_format::fixed, 2).ptr;
  std::string_view text(buf, static_cast<std::size_t>(pEnd - buf));
  if (text == "-0.00") text = "0.00";
  out += text;
}

}  // namespace lexorin
