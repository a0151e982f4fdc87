// Folding, merging and counting done the slow, obvious way, for comparison
// with blank_folding.h, corpus_store.h and count_file.h; and random texts
// whose terms often end or begin with blanks.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/char_class.h"
#include "store_rows.h"
#include "analysis/term_engine.h"
#include "text/utf8_text.h"

namespace lexorin::testing {

// One folded term: text, kind, frequency and positions.
struct FoldedTerm {
  std::u16string text;
  int kind;
  int freq;
  std::vector<std::int32_t> positions;
  bool operator==(const FoldedTerm&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const FoldedTerm& t) {
  os << "{\"" << Escaped(t.text) << "\", kind " << t.kind << ", freq " << t.freq << ", at";
  for (std::int32_t p : t.positions) os << ' ' << p;
  return os << '}';
}

inline std::vector<FoldedTerm> FoldedTerms(const TermStore& store) {
  std::vector<FoldedTerm> out;
  for (const CTermEntry& e : store) {
    FoldedTerm t{e.GetText(), e.GetKind(), e.GetFreq(), {}};
    for (const TermOccurrence& o : e.m_arrOccur) t.positions.push_back(o.nPos);
    out.push_back(std::move(t));
  }
  return out;
}

// Every entry by its text with blank units cut off both ends, one at a time;
// the kind of the entry with the smallest moved first position, the first
// such entry on a tie; terms listed in the order their text first appears.
inline std::vector<FoldedTerm> ReferenceFold(const TermStore& store) {
  std::vector<std::u16string> order;
  std::map<std::u16string, FoldedTerm> terms;
  std::map<std::u16string, std::int64_t> firstPos;  // of the entry that gave the kind
  for (const CTermEntry& e : store) {
    std::u16string text = e.GetText();
    std::int32_t nLead = 0;
    while (!text.empty() && ClassOf(text.front()) == CC_BLANK) text.erase(0, 1), ++nLead;
    while (!text.empty() && ClassOf(text.back()) == CC_BLANK) text.pop_back();
    if (text.size() < 2) continue;
    std::vector<std::int32_t> positions;
    for (const TermOccurrence& o : e.m_arrOccur) positions.push_back(o.nPos + nLead);
    const std::int64_t nFirst = positions.empty() ? INT64_MAX : positions.front();
    auto [it, bNew] = terms.try_emplace(text, FoldedTerm{text, e.GetKind(), 0, {}});
    if (bNew) {
      order.push_back(text);
      firstPos[text] = nFirst;
    } else if (nFirst < firstPos[text]) {
      it->second.kind = e.GetKind();
      firstPos[text] = nFirst;
    }
    it->second.freq += e.GetFreq();
    it->second.positions.insert(it->second.positions.end(), positions.begin(), positions.end());
    std::sort(it->second.positions.begin(), it->second.positions.end());
  }
  std::vector<FoldedTerm> out;
  for (const std::u16string& text : order) out.push_back(terms[text]);
  return out;
}

// The count file of documents analysed one by one: each document's store
// folded by ReferenceFold, the terms added up in a map, the lines written in
// the file's order (freq descending, then term) with the four escapes.
inline std::string ReferenceCountFile(const std::vector<std::u16string>& docs, int bKeyPhrase) {
  struct Count {
    int kind;
    std::int64_t freq = 0, docs = 0;
  };
  std::map<std::u16string, Count> counts;
  std::int64_t nSize = 0;
  for (const std::u16string& doc : docs) {
    CTermEngine engine;
    engine.SetText(doc);
    engine.Analyze(bKeyPhrase);
    for (const FoldedTerm& t : ReferenceFold(engine.m_lstTerms)) {
      Count& c = counts.try_emplace(t.text, Count{t.kind}).first->second;
      c.freq += t.freq;
      c.docs += 1;
      nSize += t.freq;
    }
  }
  std::vector<std::tuple<std::int64_t, std::u16string, Count>> lines;
  for (const auto& [text, c] : counts) lines.emplace_back(-c.freq, text, c);
  std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  std::string out = "# lexorin-counts 1 mode=" + std::string(bKeyPhrase ? "keyphrase" : "keyword") +
                    " blanks=folded n=" + std::to_string(nSize) + " files=" + std::to_string(docs.size()) + "\n";
  for (const auto& [negFreq, text, c] : lines) {
    std::u16string escaped;
    for (char16_t u : text) {
      if (u == u'\t') escaped += u"\\t";
      else if (u == u'\n') escaped += u"\\n";
      else if (u == u'\r') escaped += u"\\r";
      else if (u == u'\\') escaped += u"\\\\";
      else escaped += u;
    }
    out += ToUtf8(escaped) + "\t" + std::to_string(c.kind) + "\t" + std::to_string(c.freq) + "\t" +
           std::to_string(c.docs) + "\n";
  }
  return out;
}

// Random text of words that the analysis keeps, with blanks (tab, space, |,
// ideographic space) after and before them, so that many terms come out
// with and without a blank at their end.
inline std::u16string RandomBlankText(std::mt19937& rng, std::size_t nLength) {
  static const std::u16string kWords[] = {u"パッケージ", u"データ", u"解析", u"形態素解析", u"ABC", u"Ver2",
                                          u"サーバー", u"設定", u"の", u"を", u"する", u"ＡＢ", u"x", u"42"};
  static const std::u16string kBetween[] = {u"\t", u" ", u"|", u"　", u"  ", u"、", u"。", u"\n", u"「", u""};
  std::u16string text;
  while (text.size() < nLength) {
    text += kWords[rng() % std::size(kWords)];
    text += kBetween[rng() % std::size(kBetween)];
  }
  return text;
}

}  // namespace lexorin::testing
