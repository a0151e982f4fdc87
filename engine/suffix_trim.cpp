/*
 * Suffix trimming that leaves every entry untouched and reports 0.
 */
#include "term_engine.h"

namespace lexorin {

int CTermEngine::TrimSuffix(CTermEntry*) { return 0; }

}  // namespace lexorin
