// lexorin.analyze_files and lexorin.Table: the engine's glossary pipeline
// (inputs expanded, files analysed on all cores, a reference, known terms,
// the term table) and its writers, for Python.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include "glossary/corpus_analysis.h"
#include "glossary/csv_writer.h"
#include "glossary/glossary_table.h"
#include "glossary/glossary_writer.h"
#include "glossary/input_files.h"
#include "glossary/known_terms.h"
#include "glossary/reference_corpus.h"
#include "glossary/tbx_writer.h"
#include "glossary/tsv_writer.h"
#include "io/export_file.h"
#include "io/input_sources.h"
#include "io/messages.h"
#include "py_errors.h"
#include "py_inputs.h"
#include "py_module.h"
#include "py_settings.h"
#include "py_text.h"

namespace lexorin::python {
namespace {

// What a table was asked for, kept to build it again (folded, for a
// glossary format) and to refuse its inputs as a target.
struct Request {
  std::vector<std::string> lstFiles;  // the inputs expanded, by document number
  // Comes from ExpandInputs. It turns on the docs column, makes FoldsFor fold, and decides in
  // Build whether an unreadable input is the error itself or a warning.
  bool bSeveral = false;
  TextReadOptions read;
  int bKeyPhrase = 1;
  bool bKeepBlanks = false;
  ViewSettings view;
  bool bReference = false;
  // Holds the counts once ReadReferenceFrom has run; Build looks at it just when bReference is
  // set.
  TermCounts reference;
  bool bKnown = false;
  CKnownTerms known;
  bool bKnownMark = false;
  std::vector<platform::FileIdentity> lstSources;  // every file read: never written over
};

// The rows of table point to term entries that corpus looks up again by pointer (see Positions),
// so the two belong together and a row must not be paired with the corpus of another FileTable.
// The request is shared, not copied, by the tables built again from this one.
struct FileTable {
  std::shared_ptr<Request> pRequest;
  bool bFolded = false;
  bool bContext = false;  // the context lines of CSV and TBX kept
  CCorpusStore corpus;
  TermTable table;
  // The same rows built again for a format that needs what this one lacks.
  std::shared_ptr<FileTable> pFolded, pWithContext;
};

// The tool's rule: a glossary entry never begins or ends with a blank; one
// plain input without a reference keeps the analysis' own terms.
bool FoldsFor(const Request& r, bool bGlossaryFormat) {
  // For one plain input without a reference and without keep_blanks this is false for TSV and true
  // for CSV, TBX and glossary, which is the case where TableFor needs a second table. With a
  // reference or several inputs the format makes no difference, and with keep_blanks the answer is
  // false throughout.
  return !r.bKeepBlanks && (r.bSeveral || r.bReference || bGlossaryFormat);
}

// Runs the whole pipeline for a request: analyses the files into the corpus, reports what went
// wrong, then makes the rows. It changes nothing in the request, so TableFor can call it again
// later with other flags. The files are read anew each time, so a later build sees their content
// as it is then.
std::shared_ptr<FileTable> Build(const std::shared_ptr<Request>& pRequest, bool bFold, bool bContext) {
  const Request& r = *pRequest;
  auto pTable = std::make_shared<FileTable>();
  pTable->pRequest = pRequest;
  pTable->bFolded = bFold;
  pTable->bContext = bContext;
  CorpusOptions options;
  options.bKeyPhrase = r.bKeyPhrase;
  options.bFoldBlanks = bFold;
  options.nDetail = CorpusDetail::kPositions;  // the per-file positions
  options.bKeepContext = bContext;
  MessageLog log;
  CorpusProgress progress;
  // Called while the GIL is released, so messages are just collected here; they become warnings at
  // log.Warn(), after the GIL is back.
  progress.message = [&log](std::string_view strLine) { log.Add(strLine); };
  {
    // The inner block ends the release before the log and the errors are dealt with, which need
    // the GIL.
    py::gil_scoped_release release;
    AnalyzeFiles(r.lstFiles, r.read, options, pTable->corpus, progress, kReading);
  }
  // Thrown before log.Warn(), so the one message is not given twice, as a warning and as the
  // error.
  if (pTable->corpus.m_nDocuments == 0 && !r.bSeveral) {
    // One input: its own message is the error, as the tool's.
    throw ModuleError(ErrorKind::kFile, log.Last().empty() ? "no input could be read" : log.Last());
  }
  log.Warn();
  // With several inputs each file's own message has just gone out as a warning, so the error
  // itself can stay general.
  if (pTable->corpus.m_nDocuments == 0) throw ModuleError(ErrorKind::kFile, "no input could be read");
  TableSettings settings;
  settings.view = r.view;
  settings.bDocs = r.bSeveral;
  // Pointers into the request, not copies. pTable shares ownership of the request, so they stay
  // valid for as long as the table does.
  if (r.bReference) settings.pReference = &r.reference;
  if (r.bKnown) settings.pKnown = &r.known;
  settings.bKnownMark = r.bKnownMark;
  {
    py::gil_scoped_release release;
    pTable->table = BuildTermTable(pTable->corpus, settings);
  }
  return pTable;
}

// The reference: a Counts, or paths of count files, texts and folders.
void ReadReferenceFrom(py::handle reference, bool bRecurse, Request& r, bool bFold) {
  // Ends the message when the counts were made with other settings, telling the user how to count
  // again. For keyphrase mode without folding it reads: ; count it again with mode="keyphrase",
  // keep_blanks=True.
  const std::string strAgain = std::string("; count it again with mode=\"") +
                               (r.bKeyPhrase ? "keyphrase" : "keyword") + "\"" + (bFold ? "" : ", keep_blanks=True");
  if (py::isinstance<TermCounts>(reference)) {
    // Copied into the request, so the table can be built again later without the Python object.
    r.reference = reference.cast<const TermCounts&>();
    // Carries no terms, just the two settings this analysis uses, for CountedAlike to compare the
    // reference against.
    TermCounts target;
    target.bKeyPhrase = r.bKeyPhrase;
    target.bFoldedBlanks = bFold;
    std::string strWhy;
    if (!CountedAlike(target, r.reference, &strWhy))
      throw ModuleError(ErrorKind::kCounts, "reference: " + strWhy + strAgain);
    // Counts without terms give nothing to compare frequencies with. The same refusal is made for
    // files, through kNoTerms below.
    if (r.reference.lstTerms.empty())
      throw ModuleError(ErrorKind::kCounts, "reference: the reference corpus holds no terms");
    return;
  }
  ReferenceOptions options;
  options.lstPaths = PathsFromPython(reference, "reference");
  options.bRecurse = bRecurse;
  options.read = r.read;
  options.bKeyPhrase = r.bKeyPhrase;
  options.bFoldBlanks = bFold;
  // Expanded here as well to note which files are read, so that Write refuses them as a target. A
  // file whose identity cannot be had is left out of that list.
  for (const std::string& strFile : ExpandInputs(options.lstPaths, bRecurse).lstFiles)
    if (const auto id = platform::FileIdentity::Of(strFile)) r.lstSources.push_back(*id);
  MessageLog log;
  CorpusProgress progress;
  // Tells which count files the expansion passed over. It says nothing when CountFilesLeftOut has
  // an empty answer.
  progress.begin = [&log](const InputFiles& inputs) {
    if (const std::string strLeftOut = CountFilesLeftOut(inputs, kToolWording); !strLeftOut.empty())
      log.Add("reference: " + strLeftOut);
  };
  progress.message = [&log](std::string_view strLine) { log.Add("reference " + std::string(strLine)); };
  ReferenceProblem problem;
  std::size_t nSkipped = 0;
  bool bRead = false;
  {
    py::gil_scoped_release release;
    // Fills r.reference in place. Problems come back in problem and messages in log, and both are
    // turned into Python errors and warnings after this block, with the GIL held.
    bRead = ReadReference(options, progress, &r.reference, &nSkipped, &problem, kReading);
  }
  // Before the check of bRead, so the messages about single files come out even when the reference
  // as a whole is refused.
  log.Warn();
  if (bRead) return;
  // Problems with the counts themselves become kCounts errors, and just the one about differing
  // settings gets the advice to count again. Whatever is left, such as a path that could not be
  // read, is a kError naming the path.
  switch (problem.nKind) {
    case ReferenceProblem::Kind::kCountFile: throw ModuleError(ErrorKind::kCounts, "reference " + problem.strWhy);
    case ReferenceProblem::Kind::kCountedOtherwise:
      throw ModuleError(ErrorKind::kCounts, "reference " + problem.strPath + ": " + problem.strWhy + strAgain);
    case ReferenceProblem::Kind::kNoTerms:
      throw ModuleError(ErrorKind::kCounts, "reference: the reference corpus holds no terms");
    default: throw ModuleError(ErrorKind::kError, "reference " + problem.strPath + ": " + problem.strWhy);
  }
}

// Reads the known terms into the request. The file's encoding is told from its bytes: the encoding
// argument of analyze_files applies to the inputs and the reference, not to this file.
void ReadKnownFrom(py::handle known, Request& r) {
  const std::vector<std::string> lstPaths = PathsFromPython(known, "known");
  // PathsFromPython also takes an iterable, so the number has to be checked: an empty list is
  // refused as well as two files.
  if (lstPaths.size() != 1) throw ModuleError(ErrorKind::kUsage, "known takes one file");
  const std::string& strPath = lstPaths.front();
  TextReadReport report;
  std::string strError, strDoubt;
  bool bRead = false;
  {
    py::gil_scoped_release release;
    bRead = ReadKnownTerms(strPath, TextReadOptions{}, &r.known, &report, &strError, &strDoubt);
  }
  // Given whether or not the reading succeeded, so a doubt is not lost behind the error that
  // follows.
  if (!strDoubt.empty()) Warn("known " + strPath + ": " + strDoubt);
  if (!bRead) {
    // Tells two failures apart: a status other than kOk means the file could not be opened, read
    // or decoded, while kOk with bRead false means its text was read but not accepted, with the
    // reason in strError.
    if (report.nStatus != TextReadReport::kOk) {
      // Made just for its kind, so the error class matches that of other unreadable files; the
      // message is composed again to put "known" in front.
      const ModuleError error = ReadError(strPath, TextReadOptions{}, report);
      throw ModuleError(error.Kind(), "known " + ReadFailureMessage(strPath, TextReadOptions{}, report, InputWording{}));
    }
    throw ModuleError(ErrorKind::kError, "known " + strPath + ": " + strError);
  }
  if (const auto id = platform::FileIdentity::Of(strPath)) r.lstSources.push_back(*id);
  r.bKnown = true;
}

// Turns the Python arguments into a Request and builds the first table from it. The order goes
// from cheap to costly: arguments, expansion of the paths, known terms, reference, and last the
// analysis. The Request is complete before Build sees it and is not changed afterwards, which the
// later builds in TableFor depend on.
std::shared_ptr<FileTable> AnalyzeFilesFromPython(py::handle paths, bool bRecurse, py::handle reference,
                                                  py::handle known, bool bKnownMark, bool bKeepBlanks,
                                                  const std::string& strMode, const std::string& strEncoding,
                                                  const py::kwargs& kwargs) {
  auto pRequest = std::make_shared<Request>();
  Request& r = *pRequest;
  r.bKeyPhrase = ParseMode(strMode);
  r.read = ReadOptionsFor(strEncoding);
  r.bKeepBlanks = bKeepBlanks;
  // The table sorts by keyness too; the rest of the settings are analyze's.
  py::kwargs view = kwargs;
  bool bKeyness = false;
  // The test for a str comes before the cast, so a sort of another type is left in place for
  // ParseViewSettings to judge.
  if (view.contains("sort") && py::isinstance<py::str>(view["sort"]) && view["sort"].cast<std::string>() == "keyness") {
    bKeyness = true;
    // Taken out before ParseViewSettings runs and set as nSort after it, so that function sees
    // just the settings analyze has. view refers to the same dict as kwargs, so the entry is gone
    // from both.
    PyDict_DelItemString(view.ptr(), "sort");
  }
  r.view = ParseViewSettings(view);
  if (bKeyness) r.view.nSort = SortColumn::kKeyness;
  r.bReference = !reference.is_none();
  // Keyness is computed against a reference, so without one there would be no value to sort by.
  if (bKeyness && !r.bReference) throw ModuleError(ErrorKind::kUsage, "sort=\"keyness\" needs a reference");
  if (bKnownMark && known.is_none()) throw ModuleError(ErrorKind::kUsage, "known_mark needs known");
  r.bKnownMark = bKnownMark;

  const InputFiles inputs = ExpandInputs(PathsFromPython(paths, "paths"), bRecurse);
  WarnExpansion(inputs);
  // Document numbers index this list: Positions looks up a file's name by share.nDoc. Its order
  // must stay as it is once the files are analysed.
  r.lstFiles = inputs.lstFiles;
  r.bSeveral = inputs.bSeveral;
  // Noted for every input, readable or not, before the analysis starts. Write hands the list to
  // WriteBytesFile, which refuses a target found in it.
  for (const std::string& strFile : r.lstFiles)
    if (const auto id = platform::FileIdentity::Of(strFile)) r.lstSources.push_back(*id);
  // The known terms and the reference first: a mistake there is reported
  // before the long part.
  if (!known.is_none()) ReadKnownFrom(known, r);
  // bReference is already set, so FoldsFor comes down to "not keep_blanks" here. Reference and
  // corpus are thus folded alike, and no output format can change that later.
  if (r.bReference) ReadReferenceFrom(reference, bRecurse, r, FoldsFor(r, false));
  // Reached when the paths expand to nothing, such as an empty folder; WarnExpansion has already
  // had its say about the paths.
  if (r.lstFiles.empty()) throw ModuleError(ErrorKind::kFile, "no input could be read");
  // Without the context lines, which only CSV and TBX print: cutting one
  // for every term of every file adds half again to the analysis.
  return Build(pRequest, FoldsFor(r, false), false);
}

// The table a format prints. A glossary format folds the terms of one
// plain input too, and CSV and TBX print context lines: a table without
// them is built again from the files (kept for the next write).
// Held by a shared_ptr of its own: another thread may replace the one kept
// while this one writes.
std::shared_ptr<FileTable> TableFor(const std::shared_ptr<FileTable>& pTable, bool bGlossaryFormat, bool bContext) {
  const bool bFold = FoldsFor(*pTable->pRequest, bGlossaryFormat);
  // A table that has context lines also serves formats that do not print them; the other way round
  // it has to be built again.
  if (bFold == pTable->bFolded && (pTable->bContext || !bContext)) return pTable;
  // Same folding means just the context lines are missing, so pWithContext is used; otherwise
  // pFolded. Take one plain input: "glossary" builds pFolded without context, a later "csv"
  // replaces it with one that has context, and "glossary" after that uses the replacement.
  std::shared_ptr<FileTable>& pOther = bFold == pTable->bFolded ? pTable->pWithContext : pTable->pFolded;
  if (!pOther || (bContext && !pOther->bContext)) pOther = Build(pTable->pRequest, bFold, bContext);
  return pOther;
}

// Picks the table the format needs, formats it whole in memory and then writes the bytes. An
// unknown format is refused first, before any file is analysed again.
void Write(const std::shared_ptr<FileTable>& pTable, const std::filesystem::path& path, const std::string& strFormat) {
  const bool bGlossary = strFormat == "csv" || strFormat == "tbx" || strFormat == "glossary";
  if (!bGlossary && strFormat != "tsv")
    throw ModuleError(ErrorKind::kUsage, "unknown format '" + strFormat + "' (tsv, csv, tbx or glossary)");
  // The local shared_ptr keeps this table alive through the unlocked part below, even if another
  // thread puts a new one in its place meanwhile.
  const std::shared_ptr<FileTable> pWritten = TableFor(pTable, bGlossary, strFormat == "csv" || strFormat == "tbx");
  const FileTable& t = *pWritten;
  WriteResult result;
  {
    // Formatting and writing use just C++ data, and the table is not changed after Build, so other
    // Python threads can run, and even write the same table, meanwhile.
    py::gil_scoped_release release;
    const std::string bytes = strFormat == "csv"   ? FormatCsv(t.table)
                              : strFormat == "tbx" ? FormatTbx(t.table)
                              : bGlossary          ? FormatGlossary(t.table)
                                                   : FormatTableTsv(t.table);
    // The sources include the known file and the reference files as well as the inputs, so none of
    // them can be replaced by the output.
    result = WriteBytesFile(path, bytes, t.pRequest->lstSources);
  }
  if (result.nStatus == WriteResult::kOntoSource)
    throw ModuleError(ErrorKind::kFile, OntoSourceText(path.string(), "an input file", "the table"));
  if (!result) throw ModuleError(ErrorKind::kFile, "can't write file. " + result.strError);
}

// One row of a table, read on demand.
struct Row {
  // Shares ownership, so a Row kept by Python stays usable after its Table is gone. The other side
  // is that one kept Row holds the whole corpus in memory.
  std::shared_ptr<FileTable> pTable;
  std::size_t nIndex = 0;
  // Does not check nIndex: rows are made by RowAt, which does, and by __iter__, which counts up to
  // the size. It stays right because lstRows does not change after Build.
  const TermRow& Get() const { return pTable->table.lstRows[nIndex]; }
  const CTermEntry& Entry() const { return *Get().pEntry; }
};

// Negative indexes count from the end as in a Python list: with 5 rows, -1 becomes 4, while -6
// becomes -1 and is refused. The signed type is needed for that test, and the IndexError is what
// Python expects of a sequence.
Row RowAt(const std::shared_ptr<FileTable>& pTable, std::ptrdiff_t nIndex) {
  const auto nSize = static_cast<std::ptrdiff_t>(pTable->table.lstRows.size());
  if (nIndex < 0) nIndex += nSize;
  if (nIndex < 0 || nIndex >= nSize) throw py::index_error("table index out of range");
  return Row{pTable, static_cast<std::size_t>(nIndex)};
}

// Has to agree with Cell in names and in the flags that decide whether a column exists: a name
// given here must have a branch there. With several inputs and a reference the order is term,
// kind, kind_name, length, freq, docs, ref_freq, ll, log_ratio.
std::vector<std::string> Columns(const TermTable& table) {
  std::vector<std::string> lstColumns{"term", "kind", "kind_name", "length", "freq"};
  if (table.bDocs) lstColumns.push_back("docs");
  if (table.bKeyness) lstColumns.insert(lstColumns.end(), {"ref_freq", "ll", "log_ratio"});
  if (table.bKnown) lstColumns.push_back("known");
  return lstColumns;
}

// A row's value in a column; None for a column the table lacks.
py::object Cell(const FileTable& t, const TermRow& row, const std::string& strColumn) {
  const CTermEntry& e = *row.pEntry;
  if (strColumn == "term") return ToPython(e.GetText());
  if (strColumn == "kind") return py::int_(e.GetKind());
  if (strColumn == "kind_name") return ToPython(KindName(e.GetKind()));
  if (strColumn == "length") return py::int_(e.GetLength());
  if (strColumn == "freq") return py::int_(e.GetFreq());
  // The cast to py::object gives both branches of the conditional one type; int_ and none have no
  // common type otherwise. None marks a column the table lacks, so it is not mistaken for a count
  // of 0.
  if (strColumn == "docs") return t.table.bDocs ? py::object(py::int_(row.nDocs)) : py::none();
  if (strColumn == "ref_freq") return t.table.bKeyness ? py::object(py::int_(row.keyness.nRefFreq)) : py::none();
  if (strColumn == "ll") return t.table.bKeyness ? py::object(py::float_(row.keyness.dLogLikelihood)) : py::none();
  if (strColumn == "log_ratio") return t.table.bKeyness ? py::object(py::float_(row.keyness.dLogRatio)) : py::none();
  if (strColumn == "known") return t.table.bKnown ? py::object(py::bool_(row.bKnown)) : py::none();
  // A misspelt name is an error, unlike a real column that this table happens to lack, which gives
  // None.
  throw ModuleError(ErrorKind::kUsage, "no column '" + strColumn + "'");
}

// file name -> positions of the row's term there, in code points of the
// file's text (bUtf16 false) or in its UTF-16 code units.
py::dict Positions(const Row& row, bool bUtf16) {
  const FileTable& t = *row.pTable;
  const CCorpusStore& corpus = t.corpus;
  py::dict files;
  // One share per file that holds the term, so files without it do not appear in the dict at all.
  for (const DocumentShare& share : corpus.m_lstShares[corpus.IndexOf(row.Get().pEntry)]) {
    // Null means the positions go out unchanged: either code units were asked for, or the corpus
    // has no list of pairs for this document.
    const std::vector<std::uint32_t>* pPairs =
        !bUtf16 && share.nDoc < corpus.m_lstPairs.size() ? &corpus.m_lstPairs[share.nDoc] : nullptr;
    py::list positions(share.arrOccur.size());
    std::size_t i = 0;
    for (const TermOccurrence& o : share.arrOccur) {
      std::int64_t nPos = o.nPos;
      // Takes off one for each entry before the position, found by binary search, so the list must
      // be ascending. With entries 3 and 8, position 10 becomes 8 and position 5 becomes 4;
      // position 3 stays 3, since an equal entry is not counted.
      if (pPairs) nPos -= std::lower_bound(pPairs->begin(), pPairs->end(), o.nPos) - pPairs->begin();
      positions[i++] = py::int_(nPos);
    }
    files[FileNameToPython(t.pRequest->lstFiles[share.nDoc])] = std::move(positions);
  }
  return files;
}

}  // namespace

void RegisterCorpus(py::module_& m) {
  py::class_<Row>(m, "Row", "One row of a Table: the tool's columns of one term, and where it occurs in each file.")
      .def_property_readonly("term", [](const Row& r) { return ToPython(r.Entry().GetText()); }, "The term's text.")
      .def_property_readonly("kind", [](const Row& r) { return r.Entry().GetKind(); },
                             "Its kind: a character class 0 to 12, or 13 for a compound.")
      .def_property_readonly("kind_name", [](const Row& r) { return ToPython(KindName(r.Entry().GetKind())); },
                             "The kind's name as the result list shows it.")
      .def_property_readonly("length", [](const Row& r) { return r.Entry().GetLength(); },
                             "Its length in UTF-16 code units, as the tool counts it.")
      .def_property_readonly("freq", [](const Row& r) { return r.Entry().GetFreq(); },
                             "Its frequency over every file.")
      .def_property_readonly("docs", [](const Row& r) { return Cell(*r.pTable, r.Get(), "docs"); },
                             "The files holding it; None for a table of one input.")
      .def_property_readonly("ref_freq", [](const Row& r) { return Cell(*r.pTable, r.Get(), "ref_freq"); },
                             "Its frequency in the reference; None without one.")
      .def_property_readonly("ll", [](const Row& r) { return Cell(*r.pTable, r.Get(), "ll"); },
                             "Signed log-likelihood (G²) against the reference; None without one.")
      .def_property_readonly("log_ratio", [](const Row& r) { return Cell(*r.pTable, r.Get(), "log_ratio"); },
                             "Log ratio against the reference; None without one.")
      .def_property_readonly("known", [](const Row& r) { return Cell(*r.pTable, r.Get(), "known"); },
                             "Whether it is a known term (with known_mark); None otherwise.")
      .def_property_readonly("positions", [](const Row& r) { return Positions(r, false); },
                             "{file name: positions}: where it starts in each file holding it, as indexes of "
                             "the file's text as read_text gives it (code points), ascending.")
      .def_property_readonly("positions_utf16", [](const Row& r) { return Positions(r, true); },
                             "The same positions in UTF-16 code units, as `lexorin-cli analyze --format "
                             "jsonl` gives them.")
      .def("__repr__", [](const Row& r) {
        // Mirrors the repr of Term, with !r quoting the text the way Python does.
        return py::str("Row(term={!r}, kind={}, length={}, freq={})")
            .format(ToPython(r.Entry().GetText()), r.Entry().GetKind(), r.Entry().GetLength(), r.Entry().GetFreq());
      });

  // Held by shared_ptr because RowAt, __iter__ and Write take the table as one: a Row made from it
  // shares ownership with the Python object instead of copying the corpus.
  py::class_<FileTable, std::shared_ptr<FileTable>>(
      m, "Table",
      R"(The term table of files analysed together (analyze_files): a row per term, in the
tool's order, with the tool's columns. len(), iteration and indexing give
Rows; column(name) a column as a list; to_pandas() a pandas DataFrame;
write(path, format) the tool's output.)")
      .def("__len__", [](const FileTable& t) { return t.table.lstRows.size(); })
      .def("__getitem__", &RowAt, py::arg("index"))
      .def("__iter__",
           [](const std::shared_ptr<FileTable>& pTable) {
             // Makes all the Rows up front and iterates over that list. Each Row is an index and a
             // share in the table, so no term is copied, and the iteration goes on even if the
             // Table itself is dropped.
             py::list rows(pTable->table.lstRows.size());
             for (std::size_t i = 0; i < pTable->table.lstRows.size(); ++i) rows[i] = py::cast(Row{pTable, i});
             return py::iter(rows);
           })
      .def_property_readonly("columns", [](const FileTable& t) { return Columns(t.table); },
                             "The table's columns, as the tool's TSV and CSV have them.")
      .def_property_readonly(
          "files",
          [](const FileTable& t) {
            // Longer than the number given by documents when some inputs could not be read.
            py::list files;
            for (const std::string& strFile : t.pRequest->lstFiles) files.append(FileNameToPython(strFile));
            return files;
          },
          "The files the paths named, folders expanded, in the order analysed (unreadable ones included).")
      .def_property_readonly("documents", [](const FileTable& t) { return t.corpus.m_nDocuments; },
                             "The files read and analysed.")
      .def(
          "column",
          [](const FileTable& t, const std::string& strColumn) {
            // Created at its full size, so every slot must be set before the list is returned; the
            // loop runs over the same lstRows that gave the size.
            py::list values(t.table.lstRows.size());
            for (std::size_t i = 0; i < t.table.lstRows.size(); ++i) values[i] = Cell(t, t.table.lstRows[i], strColumn);
            return values;
          },
          py::arg("name"), "One column's values, a row at a time; None where the table lacks the column.")
      .def("write", &Write, py::arg("path"), py::arg("format") = "tsv",
           R"(Writes the table as `lexorin-cli analyze --format FORMAT` prints it:
"tsv", "csv", "tbx" or "glossary". A file replaced whole, never half-written,
and never one of the files read (FileError). The context lines of CSV and
TBX, and the folded terms the glossary formats give one plain input, are
not kept by analyze_files: the first such write analyses the files again.)")
      .def("__repr__", [](const FileTable& t) {
        return "Table(rows=" + std::to_string(t.table.lstRows.size()) +
               ", documents=" + std::to_string(t.corpus.m_nDocuments) + ")";
      });

  m.def(
      "input_files",
      [](py::handle paths, bool bRecurse) {
        // The same expansion and warnings as in analyze_files, so both give the same files in the
        // same order for the same paths. Nothing is analysed.
        const InputFiles inputs = ExpandInputs(PathsFromPython(paths, "paths"), bRecurse);
        WarnExpansion(inputs);
        py::list files;
        for (const std::string& strFile : inputs.lstFiles) files.append(FileNameToPython(strFile));
        return files;
      },
      py::arg("paths"), py::arg("recursive") = false,
      R"(The files analyze_files and count read for paths, in the order they read them:
files as named, a folder's files sorted by name (subfolders' after, with
recursive), names beginning with a dot and count files left out of folders.
For cutting a corpus into shards that add up to its Counts in order.)");

  // The arguments are listed in the order of AnalyzeFilesFromPython's parameters, as pybind11
  // matches them by position. Other keywords fall into kwargs, where sort="keyness" is handled
  // first and ParseViewSettings gets the rest.
  m.def("analyze_files", &AnalyzeFilesFromPython, py::arg("paths"), py::arg("recursive") = false,
        py::arg("reference") = py::none(), py::arg("known") = py::none(), py::arg("known_mark") = false,
        py::arg("keep_blanks") = false, py::arg("mode") = "keyphrase", py::arg("encoding") = "auto",
        R"(Analyses files as one corpus, each on its own, on all cores, and returns its Table:
the rows of `lexorin-cli analyze PATHS...` with the same options.

paths: a file or folder, or an iterable of them (recursive: folders within
folders too). reference: count files, texts and folders, or a Counts: adds
ref_freq, ll and log_ratio. known: a file of known terms, hidden, or with
known_mark=True kept with a known column. keep_blanks: terms not folded by
their text without blanks at the ends. encoding: as read_text's. Settings
as analyze's, and sort="keyness" with a reference.
A file that cannot be read is skipped with a LexorinWarning carrying the
tool's message; FileError when none could be read. The GIL is released
while the files are analysed.)");
}

}  // namespace lexorin::python
