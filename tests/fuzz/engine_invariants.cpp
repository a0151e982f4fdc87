/*
 * Compares the store, views, context texts and export text of a CTermEngine with plain reference
 * code and stops the process at the first difference. CheckStore proves that entries have
 * occurrences and that positions lie inside the source; CheckViews proves that the view pointers
 * lead into the store. The context and export checks follow those pointers and index those
 * positions without testing them again, so they belong after the other two. They eat the engine's
 * text from the front, piece by piece, hand each context line to CheckContextLine, and require
 * that nothing is left over.
 */
#include "engine_invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "analysis/result_filter.h"

namespace lexorin::fuzz {
namespace {

constexpr std::size_t kWidth = CTermEngine::CONTEXT_WIDTH;

// Takes a plain int and refuses whatever is not listed, so a kind that may newly remain in the
// store has to be added here or CheckStore aborts on it.
bool IsSurvivingKind(int nKind) {
  switch (nKind) {
    case CC_HALF_PUNCT:
    case CC_FULL_PUNCT:
    case CC_HYPHEN:
    case CC_HALF_ALPHA:
    case CC_FULL_ALPHA:
    case CC_KATAKANA:
    case CC_KANJI:
    case TK_COMPOUND:
      return true;
    default:
      return false;
  }
}

// Whether the source from nPos on reads as strText when blanks that are not
// in strText are skipped (joins may drop blanks between the words they join).
bool ReadsAsTerm(std::u16string_view source, std::size_t nPos, std::u16string_view strText) {
  std::size_t j = nPos;
  for (std::size_t i = 0; i < strText.size();) {
    if (j >= source.size()) return false;
    // Equality is tried before the blank test, so a blank that belongs to the term is matched as
    // itself and only surplus ones are skipped.
    if (source[j] == strText[i]) {
      ++i;
      ++j;
    } else if (i > 0 && ClassOf(source[j]) == CC_BLANK) {
      ++j;
    } else {
      return false;
    }
  }
  return true;
}

// Both bounds are inclusive: a minimum of 3 lets 3 pass. A mode at or below BOUND_NONE, negative
// ones included, lets everything pass, while an unknown mode above the defined ones lets nothing
// pass.
template <typename T>
bool PassesBound(int nMode, T value, T bound) {
  if (nMode <= BOUND_NONE) return true;
  if (nMode == BOUND_MIN) return bound <= value;
  if (nMode == BOUND_MAX) return value <= bound;
  return false;
}

// The filter as a user reads it; suffix match is "ends with".
bool ReferenceMatches(const ViewSettings& settings, const CTermEntry& entry) {
  // The length bound is compared as unsigned, the frequency bound below as signed. A bound of -1
  // therefore becomes the largest unsigned value: as a length maximum it admits every length,
  // whereas as a frequency maximum it rejects every count from 0 up.
  if (!PassesBound<unsigned>(settings.nLengthMode, entry.GetLength(), static_cast<unsigned>(settings.nLengthBound)))
    return false;
  if (!PassesBound<int>(settings.nFreqMode, entry.GetFreq(), settings.nFreqBound)) return false;
  const std::u16string_view text = entry.GetText();
  const std::u16string_view filter = settings.strFilter;
  // An empty filter matches every text in the partial, prefix and suffix modes, but only an empty
  // text in the exact mode.
  switch (settings.nMatch) {
    case MATCH_EXACT: return text == filter;
    case MATCH_PARTIAL: return text.find(filter) != std::u16string_view::npos;
    case MATCH_PREFIX: return text.starts_with(filter);
    case MATCH_SUFFIX: return text.ends_with(filter);
    default: return false;
  }
}

// Code units at which the regular-expression library lets ^ and $ match
// inside a text; the plain reference of the exclusion rules below holds only
// for texts without them.
bool HasLineSeparator(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t u) {
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
  });
}

// The set is wider than letters and digits: it also holds the middle dot, tab, and the half-width
// and full-width full stop and space. A hyphen is outside it.
bool InAlnumSet(char16_t u) {
  return u == u'・' || u == u'\t' || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
         (u >= u'0' && u <= u'9') || u == u'.' || u == u' ' || (u >= u'ａ' && u <= u'ｚ') ||
         (u >= u'Ａ' && u <= u'Ｚ') || (u >= u'０' && u <= u'９') || u == u'．' || u == u'　';
}

// Excluded: begins with set characters, and no set character follows the
// first character outside the set.
bool ReferenceAlnumExcludes(std::u16string_view text) {
  if (text.empty() || !InAlnumSet(text[0])) return false;
  const auto firstOther = std::find_if_not(text.begin(), text.end(), InAlnumSet);
  // "abc漢" is excluded, "abc漢d" is not. For "abc" the search ends at text.end(), the remaining
  // range is empty and none_of is true, so a text made only of set characters is excluded as well.
  return std::none_of(firstOther, text.end(), InAlnumSet);
}

// The range runs from あ to ん, so small ぁ (0x3041) and ゔ (0x3094) fall outside.
bool IsRuleHiragana(char16_t u) { return u >= 0x3042 && u <= 0x3093; }

// One end is enough and the inside does not count: "漢の" is excluded, "漢の字" is kept.
bool ReferenceHiraganaExcludes(std::u16string_view text) {
  return !text.empty() && (IsRuleHiragana(text.front()) || IsRuleHiragana(text.back()));
}

// Asks the engine's own rules, not the references above; CheckRules is what ties the two together.
bool Passes(const CTermEngine& engine, const ViewSettings& settings, const CTermEntry& entry) {
  return engine.Rules().PassesAlnumRule(settings, entry.GetText()) &&
         engine.Rules().PassesHiraganaRule(settings, entry.GetText());
}

void CheckRules(const CTermEngine& engine, const ViewSettings& settings, const CTermEntry& entry) {
  const std::u16string_view text = entry.GetText();
  const bool bAlnum = engine.Rules().PassesAlnumRule(settings, text);
  const bool bHiragana = engine.Rules().PassesHiraganaRule(settings, text);
  if (!settings.bAlnumRule) LEXORIN_CHECK(bAlnum);
  if (!settings.bHiraganaRule) LEXORIN_CHECK(bHiragana);
  // Comes after the checks of switched-off rules, which hold for every text; only the comparison
  // with the references is skipped.
  if (HasLineSeparator(text)) return;
  if (settings.bAlnumRule) LEXORIN_CHECK(bAlnum == !ReferenceAlnumExcludes(text));
  if (settings.bHiraganaRule) LEXORIN_CHECK(bHiragana == !ReferenceHiraganaExcludes(text));
}

bool PointsIntoStore(const CTermEngine& engine, const CTermEntry* pEntry) {
  const TermStore& store = engine.m_lstTerms;
  return !store.empty() && pEntry >= store.data() && pEntry < store.data() + store.size();
}

// Expects rest to start with strExpected and moves past it.
void Consume(std::u16string_view& rest, std::u16string_view strExpected) {
  // Must come before remove_prefix, whose behaviour is undefined when asked to remove more than is
  // there.
  LEXORIN_CHECK(rest.starts_with(strExpected));
  rest.remove_prefix(strExpected.size());
}

// Takes one context line, ended by LF, off the front of rest.
std::u16string TakeLine(std::u16string_view& rest) {
  const std::size_t nEnd = rest.find(u'\n');
  LEXORIN_CHECK(nEnd != std::u16string_view::npos);
  std::u16string line(rest.substr(0, nEnd));
  rest.remove_prefix(nEnd + 1);
  return line;
}

// Only std::invalid_argument counts as a refusal; an exception of another type passes through to
// the caller.
template <typename F>
bool ThrowsInvalidArgument(F&& f) {
  try {
    f();
  } catch (const std::invalid_argument&) {
    return true;
  }
  return false;
}

}  // namespace

void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, what);
  std::fflush(stderr);
  std::abort();
}

void CheckStore(const CTermEngine& engine) {
  const std::u16string& source = engine.m_strSource;
  LEXORIN_CHECK(engine.m_lstClass.empty());
  // Occurrence positions are offsets into the source, yet CheckContextLine uses them to slice
  // m_strWork, so the two must be of equal length.
  LEXORIN_CHECK(engine.m_strWork.size() == source.size());
  std::unordered_set<std::u16string_view> texts;
  for (const CTermEntry& entry : engine.m_lstTerms) {
    const std::u16string& text = entry.GetText();
    LEXORIN_CHECK(!entry.m_arrOccur.empty());
    LEXORIN_CHECK(entry.GetFreq() == static_cast<int>(entry.m_arrOccur.size()));
    LEXORIN_CHECK(texts.insert(text).second);
    LEXORIN_CHECK(entry.GetLength() >= 2);
    LEXORIN_CHECK(IsSurvivingKind(entry.GetKind()));
    LEXORIN_CHECK(text.find_first_of(u"\r\n") == std::u16string::npos);
    // Starting at -1 admits a first occurrence at 0 and refuses negative positions before they are
    // cast to std::size_t.
    std::int64_t nPrev = -1;
    for (const TermOccurrence& occ : entry.m_arrOccur) {
      LEXORIN_CHECK(occ.nPos > nPrev);
      LEXORIN_CHECK(static_cast<std::size_t>(occ.nPos) + text.size() <= source.size());
      LEXORIN_CHECK(ReadsAsTerm(source, static_cast<std::size_t>(occ.nPos), text));
      nPrev = occ.nPos;
    }
  }
}

bool SameStore(const TermStore& a, const TermStore& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const CTermEntry& x = a[i];
    const CTermEntry& y = b[i];
    // The four-iterator form of std::equal also compares the number of occurrences.
    if (x.GetText() != y.GetText() || x.GetKind() != y.GetKind() || x.GetFreq() != y.GetFreq() ||
        !std::equal(x.m_arrOccur.begin(), x.m_arrOccur.end(), y.m_arrOccur.begin(), y.m_arrOccur.end(),
                    [](const TermOccurrence& p, const TermOccurrence& q) { return p.nPos == q.nPos; }))
      return false;
  }
  return true;
}

void CheckContextLine(const CTermEngine& engine, const CTermEntry& entry, int nOccur, const std::u16string& line) {
  const std::u16string_view work = engine.m_strWork;
  const std::size_t nPos = static_cast<std::size_t>(entry.m_arrOccur[static_cast<std::size_t>(nOccur)].nPos);
  const std::size_t nLength = entry.GetLength();
  LEXORIN_CHECK(line.size() <= nLength + 2 * kWidth);
  // Needed before the substr below, which throws when the line is shorter than its start column.
  LEXORIN_CHECK(line.size() >= kWidth);
  // Column 30 is where the occurrence starts; up to 30 code units follow the term.
  const std::u16string_view after = std::u16string_view(line).substr(kWidth);
  // substr stops at the end of the working copy, so near the end of the text fewer code units are
  // expected after the term.
  LEXORIN_CHECK(after == work.substr(nPos, nLength + kWidth));
  // In front: the 30 code units before it, or spaces and all of them.
  const std::size_t nBefore = std::min(nPos, kWidth);
  // For an occurrence at position 5, nBefore is 5: the front must be 25 spaces followed by the
  // first 5 code units of the working copy.
  const std::u16string_view front = std::u16string_view(line).substr(0, kWidth);
  LEXORIN_CHECK(front.substr(kWidth - nBefore) == work.substr(nPos - nBefore, nBefore));
  LEXORIN_CHECK(front.substr(0, kWidth - nBefore).find_first_not_of(u' ') == std::u16string_view::npos);
}

void CheckContextTexts(const CTermEngine& engine) {
  const int nDisplayed = static_cast<int>(engine.m_arrDisplayed.size());
  int nLength = -1;
  std::vector<int> offsets;
  LEXORIN_CHECK(ThrowsInvalidArgument([&] { engine.GetContextText(-1, &nLength, &offsets); }));
  // nDisplayed is the first index past the end; with an empty view this tests that index 0 is
  // refused.
  LEXORIN_CHECK(ThrowsInvalidArgument([&] { engine.GetContextText(nDisplayed, &nLength, nullptr); }));
  for (int nIndex = 0; nIndex < nDisplayed; ++nIndex) {
    const CTermEntry& entry = *engine.m_arrDisplayed[static_cast<std::size_t>(nIndex)];
    const int nOccur = static_cast<int>(entry.m_arrOccur.size());
    LEXORIN_CHECK(ThrowsInvalidArgument([&] { engine.GetContextLine(&entry, nOccur, entry.GetLength()); }));

    // List form: up to 100 lines, offsets at column 30 of each.
    offsets.assign(1, -7);  // offsets are appended after what the caller holds
    // Reset before each call so that a value left from an earlier one cannot satisfy the check.
    nLength = -1;
    const std::u16string list = engine.GetContextText(nIndex, &nLength, &offsets);
    LEXORIN_CHECK(nLength == static_cast<int>(entry.GetLength()));
    const int nLines = std::min(nOccur, CTermEngine::MAX_CONTEXT_LINES);
    LEXORIN_CHECK(offsets.size() == static_cast<std::size_t>(nLines) + 1 && offsets[0] == -7);
    std::u16string_view rest = list;
    std::size_t nStart = 0;
    for (int i = 0; i < nLines; ++i) {
      LEXORIN_CHECK(offsets[static_cast<std::size_t>(i) + 1] == static_cast<int>(nStart + kWidth));
      const std::u16string line = TakeLine(rest);
      LEXORIN_CHECK(line == engine.GetContextLine(&entry, i, nLength));
      CheckContextLine(engine, entry, i, line);
      // The extra 1 is the LF that TakeLine removed. After a first line of 70 code units the
      // second starts at 71, and its offset must be 101.
      nStart += line.size() + 1;
    }
    LEXORIN_CHECK(rest.empty());

    // One-line form: term, TAB, the first context line, LF.
    nLength = -1;
    const std::u16string one = engine.GetContextText(nIndex, &nLength, nullptr);
    LEXORIN_CHECK(nLength == static_cast<int>(entry.GetLength()));
    rest = one;
    Consume(rest, entry.GetText());
    Consume(rest, u"\t");
    const std::u16string line = TakeLine(rest);
    LEXORIN_CHECK(rest.empty());
    CheckContextLine(engine, entry, 0, line);
  }
}

void CheckViews(const CTermEngine& engine, const ViewSettings& settings) {
  std::unordered_set<const CTermEntry*> filtered;
  for (const CTermEntry* pEntry : engine.m_arrFiltered) {
    LEXORIN_CHECK(PointsIntoStore(engine, pEntry));
    LEXORIN_CHECK(filtered.insert(pEntry).second);
  }
  for (const CTermEntry& entry : engine.m_lstTerms) {
    const bool bMatches = MatchesFilter(settings, entry.GetLength(), entry.GetFreq(), entry.GetText());
    LEXORIN_CHECK(bMatches == ReferenceMatches(settings, entry));
    // Tests both directions: a matching entry must be in the view and any other must be absent.
    // With the pointer and duplicate checks above, this makes the view exactly the matching set.
    LEXORIN_CHECK(bMatches == (filtered.count(&entry) == 1));
  }
  std::size_t nShown = 0;
  for (const CTermEntry* pEntry : engine.m_arrFiltered) {
    CheckRules(engine, settings, *pEntry);
    if (!Passes(engine, settings, *pEntry)) continue;
    // Walks both views in step, so a missing, extra or reordered entry shows up at its place; the
    // count after the loop catches surplus entries at the end.
    LEXORIN_CHECK(nShown < engine.m_arrDisplayed.size() && engine.m_arrDisplayed[nShown] == pEntry);
    ++nShown;
  }
  LEXORIN_CHECK(nShown == engine.m_arrDisplayed.size());
}

void CheckExportText(const CTermEngine& engine, const ViewSettings& settings) {
  for (const bool bAll : {false, true}) {
    const std::u16string text = engine.BuildExportText(bAll);
    std::u16string_view rest = text;
    for (const CTermEntry* pEntry : engine.m_arrFiltered) {
      const bool bPasses = Passes(engine, settings, *pEntry);
      if (!bPasses && !bAll) continue;
      // The mark column exists only in the full form: empty for an entry that passes the rules, ×
      // for an excluded one. The short form leaves excluded entries out and starts directly with
      // the term.
      if (bAll) Consume(rest, bPasses ? u"\t" : u"×\t");
      Consume(rest, pEntry->GetText());
      Consume(rest, u"\t");
      CheckContextLine(engine, *pEntry, 0, TakeLine(rest));
    }
    LEXORIN_CHECK(rest.empty());
  }
}

}  // namespace lexorin::fuzz
