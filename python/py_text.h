// Python's str and the engine's UTF-16 text, both ways.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "py_module.h"

namespace lexorin::python {

// A str as the engine's text, with what it takes to give positions back as
// indexes of the str (code points).
struct WideText {
  std::u16string strText;
  // The UTF-16 index of each code point past U+FFFF (two code units), ascending.
  std::vector<std::uint32_t> lstAstral;

  // The index in the str of the code point at UTF-16 index nUnit.
  std::int64_t CodePointIndex(std::uint32_t nUnit) const;
};

// Throws UsageError (py_errors.h) naming strWhat when obj is no str. Needs the GIL.
WideText FromPython(py::handle obj, const char* pszWhat);
// The same without the positions' table, for a term or a filter string.
std::u16string WideFromPython(py::handle obj, const char* pszWhat);

// A str of the UTF-16 text; a lone surrogate stays one (as Python's
// "surrogatepass" keeps it).
py::str ToPython(std::u16string_view text);

}  // namespace lexorin::python
