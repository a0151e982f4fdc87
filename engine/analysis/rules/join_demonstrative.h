// The demonstrative join: あの, この, その or どの at the end of A with the
// kanji word after it (この問題). Key-phrase mode only.
#pragma once

#include <string_view>

#include "analysis/join_walk.h"

namespace lexorin {

inline constexpr std::u16string_view kDemonstratives[] = {u"あの", u"この", u"その", u"どの"};

inline int DemonstrativeJoinKind(const CJoinSide& a, const CJoinSide& b) noexcept {
  if (b.GetKind() != CC_KANJI || LastUnit(a) != u'の') return kNoJoin;
  const std::u16string_view strA = a.GetText();
  for (std::u16string_view d : kDemonstratives)
    if (strA.ends_with(d)) return CC_KANJI;
  return kNoJoin;
}

}  // namespace lexorin
