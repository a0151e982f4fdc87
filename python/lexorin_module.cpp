// The Python module lexorin._lexorin, which lexorin/__init__.py re-exports.
#include "py_module.h"

// Fills the module object at import: docstring and version, then one Register call per area, each
// adding to the same m.
PYBIND11_MODULE(_lexorin, m) {
  m.doc() = "Lexorin's engine: dictionary-free extraction of terms and key phrases from Japanese text.";
  m.attr("__version__") = LEXORIN_VERSION;
  lexorin::python::RegisterErrors(m);
  lexorin::python::RegisterAnalysis(m);
  lexorin::python::RegisterReading(m);
  lexorin::python::RegisterCounts(m);
  lexorin::python::RegisterCorpus(m);
}
