// What analyze_files and count share: paths from Python, the encoding
// setting, and the engine's messages given to Python as warnings.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "py_module.h"
#include "glossary/input_files.h"
#include "text/text_decoding.h"

namespace lexorin::python {

// A path (str, bytes or os.PathLike) or an iterable of them, as the names
// the engine opens (os.fsencode's bytes). UsageError naming strWhat for
// anything else, or for none.
std::vector<std::string> PathsFromPython(py::handle paths, const char* pszWhat);

// A file name as Python's str (os.fsdecode: bytes that are no UTF-8 as
// lone surrogates).
py::str FileNameToPython(const std::string& strName);

// The reading of encoding ("auto" or a name); UsageError otherwise.
TextReadOptions ReadOptionsFor(const std::string& strEncoding, bool bReplace = false);

// Lines the engine reports from its worker threads, kept until the GIL is
// held again and given to Python as lexorin.LexorinWarning.
class MessageLog {
 public:
  void Add(std::string_view strLine);
  // Issues each line kept, in order, and forgets them. Needs the GIL; throws
  // error_already_set when a warnings filter turns one into an exception.
  void Warn();
  // The last line kept (the reason a single input was skipped).
  std::string Last() const;

 private:
  mutable std::mutex m_mtx;
  std::vector<std::string> m_lstLines;
};

// The warnings of expanding inputs: folders that cannot be listed and
// count files left out of folders, each line after strPrefix.
void WarnExpansion(const InputFiles& inputs, const std::string& strPrefix = "");

// Issues one lexorin.LexorinWarning. Needs the GIL.
void Warn(const std::string& strLine);

}  // namespace lexorin::python
