// lexorin.analyze, lexorin.kwic and lexorin.Term.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pybind11/stl.h>

#include "analysis/char_class.h"
#include "py_errors.h"
#include "py_module.h"
#include "py_settings.h"
#include "py_text.h"
#include "analysis/result_view.h"
#include "analysis/term_engine.h"

namespace lexorin::python {
namespace {

// One shown term, ready for Python.
struct Term {
  // A copy of the engine's text, not a view into it, because Analyze frees the engine before the
  // terms are turned into Python objects.
  std::u16string strTerm;
  int nKind = 0;
  int nLength = 0;  // in UTF-16 code units, as the tool counts
  int nFreq = 0;
  // Runs in step with lstPositionsUtf16: entry i of both is the same occurrence. The two hold
  // equal numbers when the text has no character outside the BMP.
  std::vector<std::int64_t> lstPositions;       // indexes of the str analysed
  std::vector<std::int32_t> lstPositionsUtf16;  // the engine's, in code units
};

// Copies what the result view holds, in its order, so BuildResultView must have run on the engine
// first. text must be the very text the engine analysed, or the code point positions come out
// wrong. No Python object is touched here, which lets Analyze call it with the GIL released.
std::vector<Term> ShownTerms(const CTermEngine& engine, const WideText& text) {
  std::vector<Term> terms;
  terms.reserve(engine.m_arrDisplayed.size());
  for (const CTermEntry* e : engine.m_arrDisplayed) {
    Term& t = terms.emplace_back();
    t.strTerm = std::u16string(e->GetText());
    t.nKind = e->GetKind();
    t.nLength = static_cast<int>(e->GetLength());
    t.nFreq = e->GetFreq();
    t.lstPositionsUtf16.reserve(e->m_arrOccur.size());
    t.lstPositions.reserve(e->m_arrOccur.size());
    for (const TermOccurrence& o : e->m_arrOccur) {
      t.lstPositionsUtf16.push_back(static_cast<std::int32_t>(o.nPos));
      // A surrogate pair is two code units but one index of a Python str. If the text begins with
      // U+20000, a term at code unit 2 is at index 1. With no such character the two counts agree
      // and the lookup is skipped.
      t.lstPositions.push_back(text.lstAstral.empty() ? o.nPos : text.CodePointIndex(o.nPos));
    }
  }
  return terms;
}

// A text of exactly kMaxTextUnits code units still passes; one more is refused with the error a
// too large input file would give.
void CheckSize(const WideText& text) {
  if (text.strText.size() > kMaxTextUnits) {
    TextReadReport report;
    report.nStatus = TextReadReport::kTooLarge;
    report.nFound = text.strText.size();
    report.nLimit = kMaxTextUnits;
    throw ReadError("text", TextReadOptions{}, report);
  }
}

// Analyses text in the mode and builds the views the settings ask for;
// the GIL is released meanwhile.
std::unique_ptr<CTermEngine> AnalyzeText(const WideText& text, int bKeyPhrase, const ViewSettings& settings) {
  // Comes before the release and before an engine exists, so a refused text costs no analysis.
  CheckSize(text);
  // Holds until the function returns, so nothing below may touch a Python object; text and
  // settings are plain C++ data by now.
  py::gil_scoped_release release;
  auto pEngine = std::make_unique<CTermEngine>();
  // Passed as a view. Both callers declare their WideText before the engine, so the text is still
  // there for as long as the engine is; keep that order.
  pEngine->SetText(std::u16string_view(text.strText));
  pEngine->Analyze(bKeyPhrase);
  // Needs the finished analysis, and has to run before ShownTerms or Kwic look at m_arrDisplayed.
  BuildResultView(*pEngine, settings, SortedViews::kShownOnly);
  return pEngine;
}

// Mode and settings are parsed before the text is converted, so a wrong argument is reported
// without the cost of an analysis.
std::vector<Term> Analyze(py::handle text, const std::string& strMode, const py::kwargs& kwargs) {
  const int bKeyPhrase = ParseMode(strMode);
  const ViewSettings settings = ParseViewSettings(kwargs);
  const WideText wide = FromPython(text, "text");
  auto pEngine = AnalyzeText(wide, bKeyPhrase, settings);
  // AnalyzeText took the GIL back when it returned, so it is released a second time for the
  // copying. It is held again before pybind11 turns the returned vector into a list.
  py::gil_scoped_release release;
  std::vector<Term> terms = ShownTerms(*pEngine, wide);
  pEngine.reset();  // its store freed while other threads run
  return terms;
}

// The code point index of a code unit in a line of the context text.
std::int64_t CodePointsBefore(std::u16string_view text, std::size_t nEnd) {
  // Counts every unit before nEnd except a low surrogate that directly follows a high one. For
  // D840 DC00 0041 an nEnd of 2 gives 1 and an nEnd of 3 gives 2; a lone surrogate counts as one.
  // nEnd must not exceed the text's size.
  std::int64_t n = 0;
  for (std::size_t i = 0; i < nEnd; ++i)
    if (!(text[i] >= 0xDC00 && text[i] <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)) ++n;
  return n;
}

// Analyses the text afresh on each call, finds the term among the shown ones and cuts the engine's
// context text into lines. The settings matter here too: a term they hide is refused, even if it
// occurs in the text.
py::list Kwic(py::handle text, py::handle term, const std::string& strMode, const py::kwargs& kwargs) {
  const int bKeyPhrase = ParseMode(strMode);
  const ViewSettings settings = ParseViewSettings(kwargs);
  const std::u16string strTerm = WideFromPython(term, "term");
  const WideText wide = FromPython(text, "text");
  const auto pEngine = AnalyzeText(wide, bKeyPhrase, settings);
  // Stays -1 when no shown term equals strTerm unit for unit; the loop condition ends the search
  // at the first match.
  int nIndex = -1;
  for (std::size_t i = 0; i < pEngine->m_arrDisplayed.size() && nIndex < 0; ++i)
    if (pEngine->m_arrDisplayed[i]->GetText() == strTerm) nIndex = static_cast<int>(i);
  if (nIndex < 0)
    throw ModuleError(ErrorKind::kNotShown,
                      term.cast<std::string>() +
                          ": not among the shown terms (see filter, match, the bounds and the keep settings)");
  int nLength = 0;
  std::vector<int> offsets;
  // One string with the lines one after another, and in offsets one entry per line for where the
  // term starts.
  const std::u16string strContext = pEngine->GetContextText(nIndex, &nLength, &offsets);
  py::list lines;
  std::size_t nStart = 0;
  for (int nOffset : offsets) {
    // Relies on one line per offset, in the same order, each ended by a line feed, the last one
    // included.
    const std::size_t nEnd = strContext.find(u'\n', nStart);
    const std::u16string_view line(strContext.data() + nStart, nEnd - nStart);
    // Offsets count from the start of the whole context text.
    const auto nInLine = static_cast<std::size_t>(nOffset) - nStart;
    // If a line starts at 40 and its offset is 52, the term is 12 code units into the line; with
    // one surrogate pair before it, Python gets 11.
    lines.append(py::make_tuple(ToPython(line), CodePointsBefore(line, nInLine)));
    nStart = nEnd + 1;
  }
  return lines;
}

}  // namespace

void RegisterAnalysis(py::module_& m) {
  py::class_<Term>(m, "Term", "One term of an analysis: its text, kind, length, frequency and positions.")
      .def_property_readonly("term", [](const Term& t) { return ToPython(t.strTerm); }, "The term's text.")
      .def_readonly("kind", &Term::nKind, "Its kind: a character class 0 to 12, or 13 for a compound.")
      .def_property_readonly(
          "kind_name", [](const Term& t) { return ToPython(KindName(t.nKind)); },
          "The kind's name as the result list shows it (カタカナ, 漢字, 複合語, ...).")
      .def_readonly("length", &Term::nLength, "Its length in UTF-16 code units, as the tool counts it.")
      .def_readonly("freq", &Term::nFreq, "How often it occurs.")
      .def_readonly("positions", &Term::lstPositions,
                    "Where each occurrence starts, as indexes of the str analysed (code points), ascending.")
      .def_readonly("positions_utf16", &Term::lstPositionsUtf16,
                    "The same positions in UTF-16 code units, as `lexorin-cli analyze --format jsonl` gives them.")
      .def("__repr__",
           [](const Term& t) {
             // The !r has Python quote and escape the term, so a term holding a quote mark still
             // prints unambiguously.
             return py::str("Term(term={!r}, kind={}, length={}, freq={})")
                 .format(ToPython(t.strTerm), t.nKind, t.nLength, t.nFreq);
           })
      .def("__eq__", [](const Term& a, const Term& b) {
        // Positions count as well as text, kind and frequency, so the same term from two different
        // texts is usually unequal. The length is not compared.
        return a.strTerm == b.strTerm && a.nKind == b.nKind && a.nFreq == b.nFreq &&
               a.lstPositionsUtf16 == b.lstPositionsUtf16 && a.lstPositions == b.lstPositions;
      });

  // The settings have no py::arg of their own: they arrive in kwargs, and ParseViewSettings takes
  // them from there.
  m.def("analyze", &Analyze, py::arg("text"), py::arg("mode") = "keyphrase",
        R"(Analyses text and returns the terms the result list would show, in its order.

mode: "keyphrase" (the default, also phrase-like candidates) or "keyword".
Settings, as the command-line tool's options: filter (str) with match
("partial", "exact", "prefix", "suffix"); min_length (default 3),
max_length or any_length=True; min_freq or max_freq; keep_alnum,
keep_hiragana; sort ("term", "kind", "length", "freq") and reverse.
The same terms as `lexorin-cli analyze --format jsonl` on the same text.
Several threads may analyse at once: the GIL is released meanwhile.)");

  m.def("kwic", &Kwic, py::arg("text"), py::arg("term"), py::arg("mode") = "keyphrase",
        R"(Up to 100 keyword-in-context lines of a shown term: (line, offset) pairs, the
term at index offset of line, with up to 30 code units of the text on each
side, line breaks as spaces. Takes analyze's settings; NotShownError when
the term is not among the terms they show.)");
}

}  // namespace lexorin::python
