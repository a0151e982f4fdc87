/*
 * Turns failures in C++ into Python exceptions. RegisterErrors creates the classes and stores them
 * by ErrorKind; a ModuleError thrown later carries a kind, and the translator registered here uses
 * it to look up the class to raise. ReadError makes such an exception from a failed read, and Warn
 * issues the one warning class. Both tables are filled by RegisterErrors, so it has to run before
 * anything is raised or warned.
 */
#include "py_errors.h"

#include <array>

#include "io/messages.h"
#include "py_inputs.h"
#include "py_module.h"

namespace lexorin::python {

ModuleError ReadError(const std::string& strName, const TextReadOptions& options, const TextReadReport& report) {
  // Only the two statuses named get a class of their own; any other, kOk included, falls to kFile,
  // so callers test for kOk first.
  const ErrorKind nKind = report.nStatus == TextReadReport::kUndecodable ? ErrorKind::kDecoding
                          : report.nStatus == TextReadReport::kTooLarge  ? ErrorKind::kTooLarge
                                                                         : ErrorKind::kFile;
  return ModuleError(nKind, ReadFailureMessage(strName, options, report, kToolWording));
}

namespace {

// The classes, by ErrorKind; set once at import.
std::array<PyObject*, 7> g_arrClasses{};
// lexorin.LexorinWarning; set once at import.
PyObject* g_pWarning = nullptr;

// One row of the table in RegisterErrors. pBuiltin is borrowed from the interpreter and is not
// released.
struct ErrorClass {
  ErrorKind nKind;
  const char* pszName;
  PyObject* pBuiltin;  // a built-in class it also derives from, or null
  const char* pszDoc;
};

}  // namespace

void Warn(const std::string& strLine) {
  // The caller's line, not the module's: stack level 1 is the call into the module.
  if (PyErr_WarnEx(g_pWarning, strLine.c_str(), 1) < 0) throw py::error_already_set();
}

void RegisterErrors(py::module_& m) {
  PyObject* pBase = PyErr_NewExceptionWithDoc("lexorin.Error", "Every error of the lexorin module.", nullptr, nullptr);
  if (!pBase) throw py::error_already_set();
  // The base class fills the kError slot itself, as the table below leaves that kind out.
  g_arrClasses[static_cast<int>(ErrorKind::kError)] = pBase;
  m.add_object("Error", py::handle(pBase));
  // These six and kError fill the seven slots of g_arrClasses. A new ErrorKind needs a row here
  // and a larger array, or the translator would look up a class that is not there.
  const ErrorClass kClasses[] = {
    {ErrorKind::kUsage, "UsageError", PyExc_ValueError,
     "An argument the command-line tool would refuse: an unknown setting or value, a negative bound, "
     "two settings that exclude each other."},
    {ErrorKind::kFile, "FileError", PyExc_OSError,
     "A file that cannot be opened or read, or that changed while it was read."},
    {ErrorKind::kDecoding, "DecodingError", PyExc_ValueError,
     "A file that no encoding tried reads cleanly; the message names each one and its first bad byte."},
    {ErrorKind::kTooLarge, "TooLargeError", nullptr, "A text past the limit of 2**28 UTF-16 code units."},
    {ErrorKind::kNotShown, "NotShownError", PyExc_LookupError, "A term that is not among the shown terms."},
    {ErrorKind::kCounts, "CountsError", PyExc_ValueError,
     "A malformed count file, or counts that were not made alike (mode, blank folding)."},
  };
  for (const ErrorClass& c : kClasses) {
    // With two bases, except ValueError catches a UsageError just as except lexorin.Error does.
    // TooLargeError has no built-in base and derives from lexorin.Error alone.
    PyObject* pBases = c.pBuiltin ? PyTuple_Pack(2, pBase, c.pBuiltin) : PyTuple_Pack(1, pBase);
    if (!pBases) throw py::error_already_set();
    const std::string strName = std::string("lexorin.") + c.pszName;
    PyObject* pClass = PyErr_NewExceptionWithDoc(strName.c_str(), c.pszDoc, pBases, nullptr);
    // The new class keeps its own reference to its bases. Released before the null test, so the
    // tuple is not leaked on failure either.
    Py_DECREF(pBases);
    if (!pClass) throw py::error_already_set();
    g_arrClasses[static_cast<int>(c.nKind)] = pClass;
    // add_object takes a reference of its own; the one from creation stays with g_arrClasses, so
    // the class lives on even if the module attribute is deleted.
    m.add_object(c.pszName, py::handle(pClass));
  }
  g_pWarning = PyErr_NewExceptionWithDoc(
      "lexorin.LexorinWarning",
      "A line the command-line tool would print and go on: a file that could not be read and was skipped, "
      "a folder that could not be listed, count files left out of a folder, an encoding told from the bytes.",
      PyExc_UserWarning, nullptr);
  if (!g_pWarning) throw py::error_already_set();
  m.add_object("LexorinWarning", py::handle(g_pWarning));
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      // An exception that neither handler below catches leaves this function, and pybind11 offers
      // it to the next translator.
      if (p) std::rethrow_exception(p);
    } catch (const ModuleError& e) {
      PyErr_SetString(g_arrClasses[static_cast<int>(e.Kind())], e.what());
    } catch (const std::overflow_error& e) {
      // Raised as lexorin.Error, where pybind11's own translation would give the built-in
      // OverflowError.
      PyErr_SetString(g_arrClasses[static_cast<int>(ErrorKind::kError)], e.what());
    }
  });
}

}  // namespace lexorin::python
