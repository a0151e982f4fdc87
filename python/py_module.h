// The parts of the Python module, each registered by its own file.
#pragma once

#include <pybind11/pybind11.h>

namespace lexorin::python {

namespace py = pybind11;

void RegisterErrors(py::module_& m);    // py_errors.cpp
void RegisterAnalysis(py::module_& m);  // py_analysis.cpp
void RegisterReading(py::module_& m);   // py_reading.cpp
void RegisterCounts(py::module_& m);    // py_counts.cpp
void RegisterCorpus(py::module_& m);    // py_corpus.cpp

}  // namespace lexorin::python
