// Analyze on arbitrary UTF-16 code units in both modes, then one refresh of
// the views with arbitrary filter settings and a column sort, the context
// text of every displayed entry and both forms of the export text.
//
// Input: a 16-byte header of settings, then the text as UTF-16LE.
//   0 match mode   1 length mode   2 frequency mode   3 flags
//   4-7 length bound   8-11 frequency bound   12-13 filter   14 sort   15 unused
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine_invariants.h"
#include "analysis/term_engine.h"
#include "analysis/term_sort.h"

namespace {

using lexorin::CTermEngine;
using lexorin::CTermEntry;

enum Flags : std::uint8_t {
  kSmallLengthBound = 1,
  kSmallFreqBound = 2,
  kAlnumRule = 4,
  kHiraganaRule = 8,
  kFilterFromTerm = 16,
};

// Mostly a defined mode, sometimes anything else, negative values included.
int ModeFrom(std::uint8_t b, int nDefined) {
  return (b & 0x80) ? static_cast<std::int8_t>(b) : b % (nDefined + 2);
}

struct Settings {
  int nMatchMode = 0;
  int nLengthMode = 0;
  int nFreqMode = 0;
  std::uint8_t flags = 0;
  int nLengthBound = 0;
  int nFreqBound = 0;
  std::uint8_t filterStart = 0;
  std::uint8_t filterSpec = 0;  // low 3 bits: length; the rest picks the term
  std::uint8_t sort = 0;        // low 7 bits: column, -1 to 4; high bit: reverse
};

Settings ReadSettings(lexorin::fuzz::ByteReader& in) {
  Settings s;
  s.nMatchMode = ModeFrom(in.Byte(), 4);
  s.nLengthMode = ModeFrom(in.Byte(), 3);
  s.nFreqMode = ModeFrom(in.Byte(), 3);
  s.flags = in.Byte();
  s.nLengthBound = in.Int32();
  s.nFreqBound = in.Int32();
  if (s.flags & kSmallLengthBound) s.nLengthBound = static_cast<std::uint32_t>(s.nLengthBound) % 8;
  if (s.flags & kSmallFreqBound) s.nFreqBound = static_cast<std::uint32_t>(s.nFreqBound) % 8;
  s.filterStart = in.Byte();
  s.filterSpec = in.Byte();
  s.sort = in.Byte();
  in.Byte();
  return s;
}

// A piece of a term of the store, or of the text itself, so that filters
// match often enough to matter.
std::u16string FilterFor(const Settings& s, const CTermEngine& engine, const std::u16string& text) {
  const std::size_t nLength = s.filterSpec & 7;
  const std::u16string* pFrom = &text;
  if ((s.flags & kFilterFromTerm) && !engine.m_lstTerms.empty())
    pFrom = &engine.m_lstTerms[(s.filterSpec >> 3) % engine.m_lstTerms.size()].GetText();
  const std::size_t nStart = s.filterStart % (pFrom->size() + 1);
  return pFrom->substr(nStart, nLength);
}

int Sign(int n) { return (n > 0) - (n < 0); }

// The sorted view follows the column's documented order; the reversed
// comparator is the exact reverse, and both are antisymmetric.
void CheckSorted(const lexorin::TermView& view, int nColumn, bool bReverse) {
  const auto nSort = static_cast<lexorin::SortColumn>(nColumn);
  const lexorin::EntryComparator cmp = lexorin::ColumnComparator(nSort, bReverse);
  const lexorin::EntryComparator rev = lexorin::ColumnComparator(nSort, !bReverse);
  for (std::size_t i = 0; i < view.size(); ++i) {
    const CTermEntry* a = view[i];
    LEXORIN_CHECK(cmp(a, a) == 0);
    if (i + 1 == view.size()) break;
    const CTermEntry* b = view[i + 1];
    LEXORIN_CHECK(cmp(a, b) <= 0);
    LEXORIN_CHECK(Sign(cmp(a, b)) == -Sign(cmp(b, a)));
    LEXORIN_CHECK(Sign(rev(a, b)) == Sign(cmp(b, a)));
    // In ascending terms: (x, y) is the pair in ascending order.
    const CTermEntry* x = bReverse ? b : a;
    const CTermEntry* y = bReverse ? a : b;
    switch (nColumn) {
      case 0:
        LEXORIN_CHECK(x->GetText() < y->GetText());
        break;
      case 1:
        LEXORIN_CHECK(x->GetKind() <= y->GetKind());
        break;
      case 2:
        LEXORIN_CHECK(x->GetLength() < y->GetLength() ||
                      (x->GetLength() == y->GetLength() && x->GetText() < y->GetText()));
        break;
      case 3:
        LEXORIN_CHECK(x->GetFreq() < y->GetFreq() ||
                      (x->GetFreq() == y->GetFreq() &&
                       (x->GetLength() > y->GetLength() ||
                        (x->GetLength() == y->GetLength() && x->GetText() < y->GetText()))));
        break;
    }
  }
}

// Rebuilds the views as the settings say and checks them; returns the
// view settings used.
lexorin::ViewSettings Refresh(CTermEngine& engine, const Settings& s, const std::u16string& text) {
  lexorin::ViewSettings view;
  view.strFilter = FilterFor(s, engine, text);
  view.nLengthMode = s.nLengthMode;
  view.nLengthBound = s.nLengthBound;
  view.nFreqMode = s.nFreqMode;
  view.nFreqBound = s.nFreqBound;
  view.bAlnumRule = (s.flags & kAlnumRule) != 0;
  view.bHiraganaRule = (s.flags & kHiraganaRule) != 0;
  view.nMatch = static_cast<lexorin::MatchMode>(s.nMatchMode);
  engine.ApplyFilter(view);

  const int nColumn = (s.sort & 0x7F) % 6 - 1;
  const bool bReverse = (s.sort & 0x80) != 0;
  if (const lexorin::EntryComparator cmp =
          lexorin::ColumnComparator(static_cast<lexorin::SortColumn>(nColumn), bReverse)) {
    lexorin::SortView(engine.m_arrFiltered, cmp);
    CheckSorted(engine.m_arrFiltered, nColumn, bReverse);
  } else {
    LEXORIN_CHECK(nColumn < 0 || nColumn > 3);
  }
  engine.ApplyExclusions(view);
  lexorin::fuzz::CheckViews(engine, view);
  return view;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lexorin::fuzz::ByteReader in(data, size);
  const Settings settings = ReadSettings(in);
  const std::u16string text = in.RestAsUtf16();

  CTermEngine engine;
  for (const int bKeyPhrase : {0, 1}) {
    engine.SetText(text);
    engine.Analyze(bKeyPhrase);
    lexorin::fuzz::CheckStore(engine);
    const lexorin::ViewSettings view = Refresh(engine, settings, text);
    lexorin::fuzz::CheckContextTexts(engine);
    lexorin::fuzz::CheckExportText(engine, view);
  }
  return 0;
}
