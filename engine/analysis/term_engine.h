// Lexorin's analysis engine: dictionary-free extraction of candidate terms
// and key phrases from Japanese text.
//
// Typical use:
//
//   lexorin::CTermEngine engine;
//   engine.SetText(u"テキスト解析ツールでテキストを解析する。");
//   engine.Analyze(/*bKeyPhrase=*/1);
//   lexorin::ViewSettings settings;   // the defaults; a front end fills it
//   engine.ApplyFilter(settings);
//   engine.ApplyExclusions(settings);
//   for (const lexorin::CTermEntry* e : engine.m_arrDisplayed) ...
//
// Text is UTF-16: every length, position and offset counts code units, and
// texts compare code unit by code unit with no normalisation or case folding.
//
// What Analyze does:
//   1. classifies every code unit (char_class.h);
//   2. cuts the text into runs of one class, one entry per run; the first
//      blank after a run stays at the end of its text, a run of delimiters
//      becomes one LF, and an お or ご right before a kanji run moves onto it;
//   3. joins neighbouring entries (join_passes.h): numbers and alphanumeric
//      words; in key-phrase mode あの/この/その/どの with a kanji word;
//      compounds; in key-phrase mode phrase-like candidates;
//   4. trims function words off the end (TrimSuffix) and then off the start
//      (TrimPrefix) of every entry, repeatedly until nothing changes;
//   5. drops entries of kind CC_OTHER, CC_HALF_DIGIT, CC_FULL_DIGIT and
//      CC_HIRAGANA and entries shorter than two code units, and merges
//      entries of equal text (term_merge.h).
// The store then holds one entry per distinct text, in the order of each
// text's first occurrence; every entry has frequency == number of
// occurrences, occurrences in ascending position.
//
// A long text is analysed in pieces on several threads at once, with the
// same result (extraction.h); otherwise an engine belongs to one thread at
// a time. It has no GUI; callers show its messages.
//
// Naming: classes carry a C prefix and their members m_ with a mark of the
// type (str string, n number, b flag, arr array, lst list or store, p
// pointer, re regular expression, fn callable); plain records (TermOccurrence,
// Candidate) have fields with the mark alone (nPos); enumerators are upper
// case with their enumeration's prefix (CC_KANJI, MATCH_SUFFIX).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/char_class.h"
#include "analysis/exclusion_rules.h"
#include "analysis/term_entry.h"
#include "analysis/view_settings.h"

namespace lexorin {

struct TextReadOptions;
struct TextReadReport;

class CTermEngine {
 public:
  // Keyword-in-context lines show this many code units on each side of a term.
  static constexpr int CONTEXT_WIDTH = 30;
  // The list form of a context text holds at most this many lines.
  static constexpr int MAX_CONTEXT_LINES = 100;

  // ---- Construction, Reset and SetText: term_engine.cpp ----------------

  // Empty texts, store and views, with the exclusion rules given (the
  // built-in ones by default; tests bring their own).
  explicit CTermEngine(CExclusionRules rules = CExclusionRules());
  ~CTermEngine();
  CTermEngine(const CTermEngine&) = delete;
  CTermEngine& operator=(const CTermEngine&) = delete;

  // Empties the source text, the class list, the store and both views.
  // Leaves m_strWork and the exclusion rules. Returns 1.
  int Reset();

  // Reset, then store the text as the source text and as the working copy
  // with every CR and LF replaced by a space. Does not analyse.
  void SetText(std::u16string_view strText);
  // A literal would convert to either other form; this settles it.
  void SetText(const char16_t* pszText) { SetText(std::u16string_view(pszText)); }
  // The same, taking the text over as the source text without copying it.
  void SetText(std::u16string&& strText);

  // ---- Analysis: char_class.h (ClassifyChar), extraction.cpp (Analyze),
  //      suffix_trim.cpp (TrimSuffix), prefix_trim.cpp (TrimPrefix) ------

  // The CharClass of one code unit (reads no engine state).
  static int ClassifyChar(const char16_t& u) noexcept { return ClassOf(u); }

  // Builds the store from m_strSource. bKeyPhrase nonzero selects key-phrase
  // mode, which adds the demonstrative and key-phrase joins. Returns 1.
  int Analyze(int bKeyPhrase);

  // Removes at most one function-word ending (longest match over the ending
  // table) from the entry's text. Returns 1 when the text was shortened.
  int TrimSuffix(CTermEntry* pEntry);

  // Removes at most one leading function word (longest match over the
  // beginning table) and moves the entry's first occurrence forward by the
  // same number of code units. Returns 1 when the text was shortened.
  int TrimPrefix(CTermEntry* pEntry);

  // ---- File loading: file_loading.cpp (the reading: text_decoding.h) -----

  enum LoadStatus : int {
    LOAD_OK = 0,
    LOAD_CANNOT_OPEN = 1,     // missing, a directory, no access
    LOAD_UNDECODABLE = 2,     // no encoding tried decodes it cleanly
    LOAD_READ_ERROR = 3,      // reading failed part-way
    LOAD_TOO_LARGE = 4,       // over the size limit (text_decoding.h)
    LOAD_CHANGED = 5,         // the file changed while it was read
  };

  // Reset, then read a text file into the source text and the working copy.
  // Its encoding is told from its bytes (a UTF-16LE file with the mark FF FE
  // is read unchecked, a final odd byte ignored) or, with options, named.
  // On failure the engine stays reset; LoadMessage() (messages.h) gives the
  // fixed text to show, *pReport the details.
  LoadStatus LoadFile(const std::filesystem::path& path);
  LoadStatus LoadFile(const std::filesystem::path& path, const TextReadOptions& options, TextReadReport* pReport);

  // ---- Filtering, which rebuilds the views: term_engine.cpp over
  //      result_filter.h (MatchesFilter) and exclusion_rules.h (the rules) --

  // Rebuilds m_arrFiltered from the store, in store order: the entries that
  // pass the settings' string, length and frequency filter.
  void ApplyFilter(const ViewSettings& settings);
  // Rebuilds m_arrDisplayed: m_arrFiltered minus what the rules the
  // settings turn on exclude, in the same order.
  void ApplyExclusions(const ViewSettings& settings);
  // The engine's exclusion rules, for a list that is not its view (a store
  // folded from it, a corpus's store).
  const CExclusionRules& Rules() const noexcept { return m_rules; }

  // ---- Context lines and export text: context_text.cpp, export_text.cpp --

  // The keyword-in-context line of occurrence nOccur: the term at column 30,
  // up to 30 code units of the working copy on each side, padded with spaces
  // in front near the start of the text. Throws std::invalid_argument for an
  // occurrence index outside the entry's occurrences.
  std::u16string GetContextLine(const CTermEntry* pEntry, int nOccur, int nLength) const;

  // The context text of displayed entry nIndex. With pOffsets: up to 100
  // context lines, each ended by LF, and the offset of the term in each line
  // appended to *pOffsets. Without: term, TAB, first context line, LF.
  // *pnLength receives the entry's length. Throws std::invalid_argument for
  // an index outside the displayed view.
  std::u16string GetContextText(int nIndex, int* pnLength, std::vector<int>* pOffsets) const;

  // One line per filtered entry: term, TAB, first context line, LF. With
  // bAllEntries, every filtered entry with a first column that is empty for
  // shown entries and "×" for excluded ones; without, only shown entries.
  // Shown: passing the rules as the last ApplyExclusions applied them.
  std::u16string BuildExportText(bool bAllEntries) const;

  // ---- State (read by the front ends) ------------------------------------

  std::u16string m_strSource;             // the text as handed in
  std::u16string m_strWork;               // the same with CR and LF as spaces
  std::vector<std::uint8_t> m_lstClass;   // always empty: Analyze classifies each code unit as it goes
  TermStore m_lstTerms;                   // the term store
  TermView m_arrFiltered;                 // entries passing string, length, frequency
  TermView m_arrDisplayed;                // m_arrFiltered minus excluded entries

 private:
  // term_engine.cpp: rebuilds m_strWork from m_strSource.
  void FillWorkCopy();

  // context_text.cpp: GetContextLine, appended to out.
  void AppendContextLine(std::u16string& out, const CTermEntry* pEntry, int nOccur, int nLength) const;

  CExclusionRules m_rules;                // the two exclusion rules, compiled
  ViewSettings m_shownBy;                 // the settings m_arrDisplayed was last built with
};

}  // namespace lexorin
