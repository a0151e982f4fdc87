#include "term_engine.h"

namespace lexorin {

int CTermEngine::TrimPrefix(CTermEntry*) { return 0; }

}  // namespace lexorin
