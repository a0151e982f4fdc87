// lexorin.Counts and lexorin.merge: count files in Python.
#include <filesystem>
#include <string>
#include <utility>

#include <pybind11/stl/filesystem.h>

#include "glossary/count_file.h"
#include "io/export_file.h"
#include "glossary/input_files.h"
#include "glossary/reference_corpus.h"
#include "py_errors.h"
#include "py_inputs.h"
#include "py_settings.h"
#include "py_module.h"
#include "py_text.h"
#include "glossary/term_counts.h"
#include "text/text_decoding.h"

namespace lexorin::python {
namespace {

// Counts from the bytes of a count file; strName names them in a message.
TermCounts ParseBytes(std::string_view bytes, const std::string& strName) {
  // Decoding, the header check and parsing run in that order, and each stage has its own error. A
  // decoding failure goes through ReadError, which picks the class from the report; the other two
  // become CountsError with strName in front.
  TextReadOptions read;
  // UTF-8 is set outright, so no encoding is told from the bytes here.
  read.nEncoding = TextEncoding::kUtf8;
  TextReadReport report;
  const std::u16string strText = DecodeText(bytes, read, &report);
  if (report.nStatus != TextReadReport::kOk) throw ReadError(strName, read, report);
  // This test comes before parsing so that some other text gets a message about what it is not,
  // instead of whatever ParseCountFile would first object to.
  if (!IsCountFileText(strText))
    throw ModuleError(ErrorKind::kCounts, strName + ": not a count file (it does not begin with \"# lexorin-counts \")");
  TermCounts counts;
  std::string strWhy;
  if (!ParseCountFile(strText, &counts, &strWhy)) throw ModuleError(ErrorKind::kCounts, strName + ": " + strWhy);
  return counts;
}

// Reads with the GIL released and sorts out failures afterwards. bRead alone says whether counts
// can be used; report and strError only serve to choose the error.
TermCounts Load(const std::filesystem::path& path) {
  TermCounts counts;
  std::string strError;
  TextReadReport report;
  bool bRead = false;
  {
    py::gil_scoped_release release;
    bRead = ReadCountFile(path.string(), &counts, &strError, &report, kToolWording);
  }
  if (bRead) return counts;
  // A status other than kOk means the text itself was not read, so ReadError chooses between
  // FileError, DecodingError and TooLargeError. With kOk the text was read but refused as counts,
  // and strError holds the reason.
  if (report.nStatus != TextReadReport::kOk) {
    // ReadCountFile was given no options, so these exist only for ReadError, which passes them on
    // to the message.
    TextReadOptions read;
    read.nEncoding = TextEncoding::kUtf8;
    throw ReadError(path.string(), read, report);
  }
  throw ModuleError(ErrorKind::kCounts, strError);
}

void Save(const TermCounts& counts, const std::filesystem::path& path) {
  // Formatted while the GIL is still held, so the block below works on the finished bytes and the
  // path and not on the Counts object.
  const std::string bytes = FormatCountFile(counts);
  WriteResult result;
  {
    py::gil_scoped_release release;
    result = WriteBytesFile(path, bytes);
  }
  // The result is carried out of the block, and a failed write is raised as FileError once the GIL
  // is held again.
  if (!result) throw ModuleError(ErrorKind::kFile, "can't write file. " + result.strError);
}

TermCounts Added(const TermCounts& a, const TermCounts& b) {
  // The sum is built in a copy, so neither operand changes, even when MergeCounts refuses them.
  TermCounts sum = a;
  std::string strError;
  if (!MergeCounts(sum, b, &strError)) throw ModuleError(ErrorKind::kCounts, strError);
  return sum;
}

TermCounts MergeAll(const py::iterable& items) {
  TermCounts total;
  // The first item is copied, not merged into an empty total, so mode and blank folding come from
  // it and not from a default TermCounts. For [a, b, c], total starts as a, then takes in b and
  // then c.
  bool bFirst = true;
  for (py::handle item : items) {
    // Borrowed from the Python object, which the iterator keeps alive until it moves on; total
    // holds its own copy.
    const TermCounts& counts = item.cast<const TermCounts&>();
    if (bFirst) {
      total = counts;
      bFirst = false;
      continue;
    }
    std::string strError;
    if (!MergeCounts(total, counts, &strError)) throw ModuleError(ErrorKind::kCounts, strError);
  }
  // bFirst is still true only if the iterable was empty, and then there is no mode to give a
  // result.
  if (bFirst) throw ModuleError(ErrorKind::kUsage, "merge needs at least one Counts");
  return total;
}

// Settings are checked and paths expanded with the GIL held, the files are counted without it, and
// the engine's messages are given to Python after it is back. Some unreadable files still give a
// result; no file counted at all is an error.
TermCounts Count(py::handle paths, const std::string& strMode, bool bKeepBlanks, bool bRecurse,
                 const std::string& strEncoding) {
  const int bKeyPhrase = ParseMode(strMode);
  const TextReadOptions read = ReadOptionsFor(strEncoding);
  const InputFiles inputs = ExpandInputs(PathsFromPython(paths, "paths"), bRecurse);
  // Issued before the counting, so a warnings filter that raises stops the call before the files
  // are analysed.
  WarnExpansion(inputs);
  MessageLog log;
  CorpusProgress progress;
  // Called while the GIL is released, possibly from several threads, so it may only store the line
  // and not touch Python. It holds log by reference, so log has to outlive CountFiles.
  progress.message = [&log](std::string_view strLine) { log.Add(strLine); };
  CorpusRun run;
  TermCounts counts;
  {
    py::gil_scoped_release release;
    // The engine's flag says to fold blanks, the opposite of keep_blanks: the default
    // keep_blanks=False passes true.
    counts = CountFiles(inputs.lstFiles, read, bKeyPhrase, !bKeepBlanks, progress, &run, kReading);
  }
  // One input: its own message is the error.
  if (counts.nFiles == 0 && !inputs.bSeveral && !log.Last().empty()) throw ModuleError(ErrorKind::kFile, log.Last());
  // Has to follow the test above: Warn empties the log, after which Last would return an empty
  // string. A lone input that failed is therefore reported once, as the error and not as a warning
  // too.
  log.Warn();
  // Reached with several inputs when none was counted; their messages have already gone out as
  // warnings.
  if (counts.nFiles == 0) throw ModuleError(ErrorKind::kFile, "no input could be read");
  return counts;
}

// Uses the same formatter as Save, so both give the same bytes. It is also the pickled state,
// which ParseBytes has to be able to read back.
py::bytes ToBytes(const TermCounts& counts) { return py::bytes(FormatCountFile(counts)); }

}  // namespace

// The class is registered before count and merge, so pybind11 can show Counts in their signatures.
// With py::is_operator, an operand of another type gives NotImplemented: counts + 1 ends in a
// TypeError, and counts == 1 is False.
void RegisterCounts(py::module_& m) {
  py::class_<TermCounts>(m, "Counts", R"(The term counts of a corpus, as a count file holds them: each term's kind,
total frequency and number of documents, with the corpus's mode, blank
folding, size N and number of files. Counts made alike add up (a + b,
lexorin.merge) as counting their documents together would; pickled as the
bytes of their count file.)")
      .def_static("load", &Load, py::arg("path"), "Reads a count file (as `lexorin-cli count` writes it).")
      .def_static("from_bytes", [](const py::bytes& b) { return ParseBytes(std::string_view(b), "count file bytes"); },
                  py::arg("data"), "Counts from the bytes of a count file.")
      .def("save", &Save, py::arg("path"),
           "Writes the count file as the tool does: a file replaced whole, never half-written.")
      .def("to_bytes", &ToBytes, "The bytes of the count file, byte for byte what `lexorin-cli count` writes.")
      .def_property_readonly("mode", [](const TermCounts& c) { return c.bKeyPhrase ? "keyphrase" : "keyword"; },
                             "The analysis mode the documents were counted in.")
      .def_property_readonly("keep_blanks", [](const TermCounts& c) { return !c.bFoldedBlanks; },
                             "False when terms were folded by their text without blanks at the ends.")
      .def_property_readonly("size", [](const TermCounts& c) { return c.nSize; },
                             "N: the sum of every term's frequency.")
      .def_property_readonly("files", [](const TermCounts& c) { return c.nFiles; }, "The documents counted.")
      .def("__len__", [](const TermCounts& c) { return c.lstTerms.size(); })
      .def("__contains__",
           [](const TermCounts& c, py::handle term) {
             // The type test comes first, so 5 in counts is simply False and WideFromPython sees
             // only a str.
             return py::isinstance<py::str>(term) && c.Find(WideFromPython(term, "term")) != nullptr;
           })
      .def(
          "__getitem__",
          [](const TermCounts& c, py::handle term) {
            // A pointer to the entry found, null when the term is absent. The tuple below copies
            // the numbers out, so nothing returned to Python depends on it.
            const CountedTerm* p = c.Find(WideFromPython(term, "term"));
            if (!p) throw py::key_error(py::repr(term).cast<std::string>());
            return py::make_tuple(p->nKind, p->nFreq, p->nDocs);
          },
          "(kind, freq, docs) of a term; KeyError when it was not counted.")
      .def(
          "items",
          [](const TermCounts& c) {
            // A new list on each call, in the order of lstTerms; changing it leaves the Counts as
            // it was.
            py::list rows;
            for (const CountedTerm& t : c.lstTerms)
              rows.append(py::make_tuple(ToPython(t.strTerm), t.nKind, t.nFreq, t.nDocs));
            return rows;
          },
          "(term, kind, freq, docs) of every term, in ascending order of the terms' UTF-16 code units.")
      .def("__add__", &Added, py::is_operator())
      .def("__eq__", [](const TermCounts& a, const TermCounts& b) { return a == b; }, py::is_operator())
      .def("__repr__",
           [](const TermCounts& c) {
             // keep_blanks is the inverse of bFoldedBlanks, spelled as Python does. Folded
             // keyphrase counts of 3 terms, size 10 and 2 files read Counts(mode=keyphrase,
             // keep_blanks=False, terms=3, size=10, files=2).
             return "Counts(mode=" + std::string(c.bKeyPhrase ? "keyphrase" : "keyword") +
                    ", keep_blanks=" + (c.bFoldedBlanks ? "False" : "True") + ", terms=" +
                    std::to_string(c.lstTerms.size()) + ", size=" + std::to_string(c.nSize) +
                    ", files=" + std::to_string(c.nFiles) + ")";
           })
      .def(py::pickle(&ToBytes, [](const py::bytes& b) { return ParseBytes(std::string_view(b), "pickled Counts"); }));

  m.def("count", &Count, py::arg("paths"), py::arg("mode") = "keyphrase", py::arg("keep_blanks") = false,
        py::arg("recursive") = false, py::arg("encoding") = "auto",
        R"(Counts files as one corpus, each on its own, on all cores: the Counts whose bytes
are those of `lexorin-cli count PATHS...` with the same options.

paths: a file or folder, or an iterable of them (recursive: folders within
folders too; count files in folders are left out). keep_blanks: terms not
folded by their text without blanks at the ends. encoding: as read_text's.
A file that cannot be read is skipped with a LexorinWarning carrying the
tool's message; FileError when none could be read. The GIL is released
while the files are analysed.)");

  m.def("merge", &MergeAll, py::arg("counts"),
        R"(The sum of an iterable of Counts made alike, in its order (a term keeps the kind
of the first that holds it): the bytes of counting their documents together,
as `lexorin-cli merge` gives them. CountsError for counts made otherwise.)");
}

}  // namespace lexorin::python
