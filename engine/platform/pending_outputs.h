// The new files of unfinished replacements, where a signal handler can find
// them, and the helpers both variants of file writing share. Internal to
// engine/platform.
#pragma once

#include <atomic>
#include <string>

#include "platform/pending_name_bytes.h"
#include "platform/write_failure.h"

namespace lexorin::platform::detail {

// A fixed table, written before and cleared after the file's life, and read
// by the handler without locks or allocation.
constexpr int kPendingSlots = 16;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

struct PendingOutput {
  std::atomic<bool> bTaken{false};
  std::atomic<int> nFolder{-1};  // -1: nothing to remove; otherwise the folder's descriptor (0 for the fallback)
  char szName[kPendingNameBytes];  // the new file's name in that folder (the fallback: its whole path)
};
extern PendingOutput g_pending[kPendingSlots];

// Records a new file for RemoveUnfinishedOutputs; -1 when the table is full
// or the name too long (the file is then removed on every path but a signal).
int AddPending(int nFolder, const std::string& strName) noexcept;
// Clears the slot nSlot names, if any, and sets it to -1.
void DropPending(int& nSlot) noexcept;
// Sets *pFailure and returns false.
bool Fail(WriteFailure* pFailure, WriteFailure::Step nStep, int nErrno);
// A hidden name beside strTarget that nobody can guess.
std::string TempName(const std::string& strTarget);

}  // namespace lexorin::platform::detail
