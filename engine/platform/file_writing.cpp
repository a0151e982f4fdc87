// What both variants of file writing share (file_writing_posix.cpp,
// file_writing_portable.cpp; CMake builds one of them): the table of
// unfinished replacements, the new files' names and the signal handlers.
#include "platform/file_writing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include "platform/pending_outputs.h"

namespace lexorin::platform {
namespace detail {

PendingOutput g_pending[kPendingSlots];

// Records a new file for RemoveUnfinishedOutputs; -1 when the table is full
// or the name too long (the file is then removed on every path but a signal).
int AddPending(int nFolder, const std::string& strName) noexcept {
  if (strName.size() >= kPendingNameBytes) return -1;
  for (int i = 0; i < kPendingSlots; ++i) {
    bool bFree = false;
    if (!g_pending[i].bTaken.compare_exchange_strong(bFree, true)) continue;
    std::memcpy(g_pending[i].szName, strName.c_str(), strName.size() + 1);
    g_pending[i].nFolder.store(nFolder, std::memory_order_release);
    return i;
  }
  return -1;
}

void DropPending(int& nSlot) noexcept {
  if (nSlot < 0) return;
  g_pending[nSlot].nFolder.store(-1, std::memory_order_release);
  g_pending[nSlot].bTaken.store(false, std::memory_order_release);
  nSlot = -1;
}

bool Fail(WriteFailure* pFailure, WriteFailure::Step nStep, int nErrno) {
  pFailure->nStep = nStep;
  pFailure->nErrno = nErrno;
  return false;
}

// A hidden name beside the target's that nobody can guess:
// ".NAME.<16 random hex digits>.tmp", NAME cut where a character starts if
// it is long. It is recorded for the signal handler before the file is
// made, so that no moment passes with the file there and unknown; a file
// of that name made by anyone else first is beyond likelihood.
std::string TempName(const std::string& strTarget) {
  std::size_t nKeep = std::min<std::size_t>(strTarget.size(), 200);
  while (nKeep > 0 && nKeep < strTarget.size() && (static_cast<unsigned char>(strTarget[nKeep]) & 0xC0) == 0x80) --nKeep;
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device random;
  std::string strName(1, '.');
  strName.append(strTarget, 0, nKeep);
  strName += '.';
  for (int nWord = 0; nWord < 2; ++nWord)
    for (unsigned nBits = random(), i = 0; i < 8; ++i, nBits >>= 4) strName += kHex[nBits & 0xF];
  return strName + ".tmp";
}

}  // namespace detail

namespace {

// Ends the process as the signal would have, once the new files are gone.
void RemoveAndReraise(int nSignal) {
  const int nSavedErrno = errno;
  RemoveUnfinishedOutputs();
  std::signal(nSignal, SIG_DFL);
  std::raise(nSignal);
  errno = nSavedErrno;
}

}  // namespace

OutputFile::~OutputFile() { Discard(); }

OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

void RemoveUnfinishedOutputsOnSignals() {
  for (const int nSignal : {SIGINT, SIGTERM,
#ifdef SIGHUP
                            SIGHUP, SIGQUIT
#endif
       }) {
    // A signal the process was started ignoring (nohup, a background job)
    // stays ignored.
    if (std::signal(nSignal, RemoveAndReraise) == SIG_IGN) std::signal(nSignal, SIG_IGN);
  }
#ifdef SIGXFSZ
  // Its default ends the process with the new file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace lexorin::platform
