// Builds small term stores from rows of (text, kind, position) and reads
// them back the same way, so tests state stores as tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/term_engine.h"

namespace lexorin::testing {

struct Row {
  std::u16string text;
  int kind;
  int pos;
  bool operator==(const Row&) const = default;
};

// One entry per row, frequency 1, one occurrence at pos.
inline TermStore MakeStore(const std::vector<Row>& rows) {
  TermStore store(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    store[i].SetText(rows[i].text);
    store[i].SetKind(rows[i].kind);
    store[i].SetFreq(1);
    store[i].SetOccurrence(TermOccurrence{rows[i].pos});
  }
  return store;
}

// The rows of a store whose entries have one occurrence each; an entry
// without one, or with more, reads as position -1.
inline std::vector<Row> RowsOf(const TermStore& store) {
  std::vector<Row> rows;
  for (const CTermEntry& e : store)
    rows.push_back({e.GetText(), e.GetKind(), e.m_arrOccur.size() == 1 ? e.m_arrOccur[0].nPos : -1});
  return rows;
}

// Text as \uXXXX escapes, so failure messages read the same everywhere.
inline std::string Escaped(const std::u16string& text) {
  std::string out;
  char buf[8];
  for (char16_t u : text) {
    std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(u));
    out += buf;
  }
  return out;
}

inline std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << "{\"" << Escaped(r.text) << "\", kind " << r.kind << ", at " << r.pos << '}';
}

// One term of an analysed store: text, kind and every occurrence position.
struct Term {
  std::u16string text;
  int kind;
  std::vector<int> positions;
  bool operator==(const Term&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Term& t) {
  os << "{\"" << Escaped(t.text) << "\", kind " << t.kind << ", at";
  for (int p : t.positions) os << ' ' << p;
  return os << '}';
}

// Analyses a text and returns its store in store order, checking on the way
// that every frequency equals the number of occurrences.
inline std::vector<Term> Analyze(std::u16string_view text, int bKeyPhrase) {
  CTermEngine engine;
  engine.SetText(text);
  engine.Analyze(bKeyPhrase);
  std::vector<Term> out;
  for (const CTermEntry& e : engine.m_lstTerms) {
    Term t{e.GetText(), e.GetKind(), {}};
    for (const TermOccurrence& o : e.m_arrOccur) t.positions.push_back(o.nPos);
    EXPECT_EQ(e.GetFreq(), static_cast<int>(t.positions.size()));
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace lexorin::testing
