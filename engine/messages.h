// Texts the front ends show for engine failures, kept in one place.
#pragma once

#include <string_view>

#include "term_engine.h"

namespace lexorin {

inline constexpr std::u16string_view kMsgCannotOpen = u"ファイルが開けませんでした。";
inline constexpr std::u16string_view kMsgNotUtf16Le = u"UTF16LEのBOM付きのファイルのみ読み込めます。";
inline constexpr std::u16string_view kCaptionLoadFailed = u"読み込み失敗";
inline constexpr std::u16string_view kMsgCannotWrite = u"can't write file.";

// The message for a failed load; empty for LOAD_OK.
constexpr std::u16string_view LoadMessage(CTermEngine::LoadStatus nStatus) {
  switch (nStatus) {
    case CTermEngine::LOAD_CANNOT_OPEN: return kMsgCannotOpen;
    case CTermEngine::LOAD_NOT_UTF16LE: return kMsgNotUtf16Le;
    default: return {};
  }
}

}  // namespace lexorin
