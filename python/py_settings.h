// The keyword arguments that mirror the command-line tool's options, read
// into the engine's settings.
#pragma once

#include <string>

#include "py_module.h"
#include "analysis/view_settings.h"

namespace lexorin::python {

// "keyphrase" (1) or "keyword" (0); UsageError otherwise.
int ParseMode(const std::string& strMode);

// The settings the keywords name. UsageError for a keyword not known, a
// value of the wrong type or out of range, or bounds that exclude each other.
ViewSettings ParseViewSettings(const py::kwargs& kwargs);

}  // namespace lexorin::python
