/*
 * Prepares what Python passes in for the engine and brings the engine's messages back. Paths
 * become byte strings and an encoding name becomes read options, with anything unusable refused as
 * UsageError. MessageLog collects lines under a mutex while the GIL may be released, and its Warn
 * hands them over once the GIL is held again.
 */
#include "py_inputs.h"

#include "py_errors.h"

namespace lexorin::python {
namespace {

std::string EncodingNames() {
  std::string strNames = "auto";
  for (TextEncoding nEncoding : NamedEncodings()) strNames += ", " + std::string(EncodingName(nEncoding));
  return strNames;
}

bool IsPath(py::handle obj) {
  return py::isinstance<py::str>(obj) || py::isinstance<py::bytes>(obj) || py::hasattr(obj, "__fspath__");
}

}  // namespace

std::vector<std::string> PathsFromPython(py::handle paths, const char* pszWhat) {
  const py::object fsencode = py::module_::import("os").attr("fsencode");
  std::vector<std::string> lstPaths;
  const auto take = [&](py::handle obj) {
    if (!IsPath(obj))
      throw ModuleError(ErrorKind::kUsage, std::string(pszWhat) + " takes paths (str, bytes or os.PathLike), not " +
                                               py::type::of(obj).attr("__name__").cast<std::string>());
    std::string strPath = fsencode(obj).cast<std::string>();
    if (strPath.empty()) throw ModuleError(ErrorKind::kUsage, std::string(pszWhat) + ": an empty path");
    lstPaths.push_back(std::move(strPath));
  };
  // Tested before iterability because a str is iterable too: "abc" would otherwise be taken as the
  // three paths "a", "b" and "c".
  if (IsPath(paths)) {
    take(paths);
  } else if (py::isinstance<py::iterable>(paths)) {
    for (py::handle item : paths) take(item);
  } else {
    // Neither a path nor an iterable, so take throws and names the type: 5 gives "not int".
    take(paths);
  }
  if (lstPaths.empty()) throw ModuleError(ErrorKind::kUsage, std::string(pszWhat) + " names no path");
  return lstPaths;
}

py::str FileNameToPython(const std::string& strName) {
  PyObject* p = PyUnicode_DecodeFSDefaultAndSize(strName.data(), static_cast<Py_ssize_t>(strName.size()));
  if (!p) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(p);
}

TextReadOptions ReadOptionsFor(const std::string& strEncoding, bool bReplace) {
  const auto nEncoding = FindEncoding(strEncoding);
  if (!nEncoding) throw ModuleError(ErrorKind::kUsage, "unknown encoding '" + strEncoding + "' (" + EncodingNames() + ")");
  if (bReplace && *nEncoding == TextEncoding::kAuto)
    throw ModuleError(ErrorKind::kUsage, "replace needs an encoding named: bytes are replaced only in an encoding named");
  // Past the checks, bReplace is set only together with a named encoding.
  TextReadOptions options;
  options.nEncoding = *nEncoding;
  options.bReplace = bReplace;
  return options;
}

void MessageLog::Add(std::string_view strLine) {
  std::lock_guard lock(m_mtx);
  m_lstLines.emplace_back(strLine);
}

void MessageLog::Warn() {
  // The lines are moved out under the lock and issued without it, since a warning can run Python
  // code and Add should not wait for that. If one raises, those after it are dropped.
  std::vector<std::string> lstLines;
  {
    std::lock_guard lock(m_mtx);
    lstLines.swap(m_lstLines);
  }
  for (const std::string& strLine : lstLines) python::Warn(strLine);
}

// Returns a copy, or an empty string when nothing is kept, which is also the case after Warn.
std::string MessageLog::Last() const {
  std::lock_guard lock(m_mtx);
  return m_lstLines.empty() ? std::string() : m_lstLines.back();
}

void WarnExpansion(const InputFiles& inputs, const std::string& strPrefix) {
  for (const std::string& strProblem : inputs.lstProblems) Warn(strPrefix + strProblem);
  if (const std::string strLeftOut = CountFilesLeftOut(inputs, kToolWording); !strLeftOut.empty()) Warn(strPrefix + strLeftOut);
}

}  // namespace lexorin::python
