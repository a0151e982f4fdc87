// lexorin.read_text: the engine's reading of text files.
#include <filesystem>
#include <string>

#include <pybind11/stl/filesystem.h>

#include "py_errors.h"
#include "py_inputs.h"
#include "py_module.h"
#include "py_text.h"
#include "text/text_decoding.h"

namespace lexorin::python {
namespace {

// Returns the text with the encoding it was read in, or raises the error for the report's status.
py::tuple ReadText(const std::filesystem::path& path, const std::string& strEncoding, bool bReplace) {
  // Checked before the file is opened: an unknown name, or replace=True with "auto", is a
  // UsageError whatever the path.
  const TextReadOptions options = ReadOptionsFor(strEncoding, bReplace);
  TextReadReport report;
  std::u16string strText;
  {
    // Only C++ values are used in this block; the Python str is made after the GIL is back.
    py::gil_scoped_release release;
    strText = ReadTextFile(path, options, &report);
  }
  if (report.nStatus != TextReadReport::kOk) throw ReadError(path.string(), options, report);
  // The name comes from the report, not the options, which for "auto" hold just kAuto.
  return py::make_tuple(ToPython(strText), std::string(EncodingName(report.nEncoding)));
}

}  // namespace

void RegisterReading(py::module_& m) {
  m.def("read_text", &ReadText, py::arg("path"), py::arg("encoding") = "auto", py::arg("replace") = false,
        R"(Reads a text file as both programs do and returns (text, encoding name).

encoding: "auto" (told from the bytes: a byte-order mark, UTF-16 by its
NUL bytes, ISO-2022-JP, UTF-8, then EUC-JP and Shift_JIS) or a name:
UTF-8, UTF-16LE, UTF-16BE, Shift_JIS (CP932), EUC-JP, ISO-2022-JP.
replace=True, with an encoding named, reads bytes it cannot decode as
U+FFFD. Raises FileError, DecodingError or TooLargeError with the
command-line tool's message.)");
}

}  // namespace lexorin::python
