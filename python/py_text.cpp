/*
 * Converts between Python's str, indexed by code point, and UTF-16, indexed by code unit.
 * FromPython picks the branch of AppendCodePoints that fits the str's storage width;
 * CodePointIndex later uses the table built there to map positions back.
 */
#include "py_text.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "py_errors.h"

namespace lexorin::python {
namespace {

// Appends the code points of a str of one storage kind.
template <typename CodePoint>
void AppendCodePoints(const CodePoint* p, Py_ssize_t n, WideText* pText) {
  std::u16string& out = pText->strText;
  // Two-byte storage holds nothing past U+FFFF, so the units are copied as they are and lstAstral
  // stays empty.
  if constexpr (sizeof(CodePoint) == 2) {
    out.resize(static_cast<std::size_t>(n));
    std::memcpy(out.data(), p, static_cast<std::size_t>(n) * 2);
  } else if constexpr (sizeof(CodePoint) == 1) {
    out.assign(p, p + n);
  } else {
    out.reserve(static_cast<std::size_t>(n));
    for (Py_ssize_t i = 0; i < n; ++i) {
      const std::uint32_t c = p[i];
      if (c <= 0xFFFF) {
        out.push_back(static_cast<char16_t>(c));
      } else {
        // Taken before the pair is pushed, so it is the index of the first unit; going forward
        // keeps the list ascending, as lower_bound needs.
        pText->lstAstral.push_back(static_cast<std::uint32_t>(out.size()));
        // U+1F600 less 0x10000 is 0xF600: the upper bits give 0xD83D, the low ten 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
      }
    }
  }
}

}  // namespace

// For "a", U+1F600, "b" the list is {1}: unit 3 gives 3 - 1 = 2, and unit 1 stays 1, as only
// earlier entries count.
std::int64_t WideText::CodePointIndex(std::uint32_t nUnit) const {
  // Each code point before it that took two code units moves it one back.
  const auto nBefore = std::lower_bound(lstAstral.begin(), lstAstral.end(), nUnit) - lstAstral.begin();
  return static_cast<std::int64_t>(nUnit) - nBefore;
}

WideText FromPython(py::handle obj, const char* pszWhat) {
  if (!PyUnicode_Check(obj.ptr())) throw ModuleError(ErrorKind::kUsage, std::string(pszWhat) + " must be a str");
  PyObject* p = obj.ptr();
  WideText text;
  const Py_ssize_t n = PyUnicode_GET_LENGTH(p);
  switch (PyUnicode_KIND(p)) {
    case PyUnicode_1BYTE_KIND: AppendCodePoints(PyUnicode_1BYTE_DATA(p), n, &text); break;
    case PyUnicode_2BYTE_KIND: AppendCodePoints(PyUnicode_2BYTE_DATA(p), n, &text); break;
    default: AppendCodePoints(PyUnicode_4BYTE_DATA(p), n, &text); break;
  }
  return text;
}

std::u16string WideFromPython(py::handle obj, const char* pszWhat) { return FromPython(obj, pszWhat).strText; }

py::str ToPython(std::u16string_view text) {
  // Naming the byte order keeps a leading U+FEFF as text; with 0 the decoder would take it as a
  // byte order mark and drop it.
  int nOrder = std::endian::native == std::endian::little ? -1 : 1;
  PyObject* p = PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.data()),
                                      static_cast<Py_ssize_t>(text.size() * 2), "surrogatepass", &nOrder);
  if (!p) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(p);
}

}  // namespace lexorin::python
