// Texts the front ends show for engine failures, kept in one place.
#pragma once

#include <string_view>

#include "term_engine.h"

namespace lexorin {

inline constexpr std::u16string_view kMsgCannotOpen = u"ファイルが開けませんでした。";
inline constexpr std::u16string_view kCaptionLoadFailed = u"読み込み失敗";
inline constexpr std::u16string_view kMsgCannotWrite = u"can't write file.";

// The fixed message for a failed load: a file that cannot be opened, or
// that fails part-way through reading; empty for LOAD_OK and for
// LOAD_UNDECODABLE, whose message names what was tried.
constexpr std::u16string_view LoadMessage(CTermEngine::LoadStatus nStatus) {
  switch (nStatus) {
    case CTermEngine::LOAD_CANNOT_OPEN:
    case CTermEngine::LOAD_READ_ERROR: return kMsgCannotOpen;
    default: return {};
  }
}

}  // namespace lexorin
