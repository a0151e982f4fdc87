// Reading a file's code units into a text and its working copy.
#include "code_unit_reading.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <future>
#include <limits>
#include <optional>
#include <string_view>
#include <unistd.h>

#include "platform/threads.h"
#include "work_copy.h"

namespace lexorin {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "code units are read as little-endian and swapped on big-endian hosts only");

ssize_t ReadUpTo(int fd, void* pOut, std::size_t nMax) {
  std::size_t nDone = 0;
  while (nDone < nMax) {
    const ssize_t n = ::read(fd, static_cast<char*>(pOut) + nDone, nMax - nDone);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    nDone += static_cast<std::size_t>(n);
  }
  return static_cast<ssize_t>(nDone);
}

namespace {

// Fills the working copy from the source text as the file comes in, on a
// thread of its own: reading the file and filling the copy each write
// megabytes of fresh memory, whose first touch costs more than the copying.
class WorkCopyFiller {
 public:
  // pSource: the storage the file is read into, which stays put until Stop;
  // work: empty, with room for every code unit shown to the filler.
  WorkCopyFiller(const char16_t* pSource, std::u16string& work)
      : m_done(StartOnOwnThread([this, pSource, &work] { return Fill(pSource, work); })) {}
  ~WorkCopyFiller() { Stop(); }
  WorkCopyFiller(const WorkCopyFiller&) = delete;
  WorkCopyFiller& operator=(const WorkCopyFiller&) = delete;

  // The source's code units [0, nUnits) are in place.
  void Show(std::size_t nUnits) noexcept {
    m_nShown.store(nUnits, std::memory_order_release);
    m_nShown.notify_one();
  }

  // Waits until the units shown so far are copied and returns their number;
  // the filler leaves the source and the copy alone from then on.
  std::size_t Stop() {
    if (m_done.valid()) {
      m_nShown.fetch_or(kStop, std::memory_order_release);
      m_nShown.notify_one();
      m_nCopied = m_done.get();
    }
    return m_nCopied;
  }

 private:
  static constexpr std::size_t kStop = std::size_t{1} << (std::numeric_limits<std::size_t>::digits - 1);

  std::size_t Fill(const char16_t* pSource, std::u16string& work) {
    std::size_t nCopied = 0;
    for (;;) {
      std::size_t nShown = m_nShown.load(std::memory_order_acquire);
      while ((nShown & ~kStop) == nCopied && (nShown & kStop) == 0) {
        m_nShown.wait(nShown, std::memory_order_acquire);
        nShown = m_nShown.load(std::memory_order_acquire);
      }
      const std::size_t nUpTo = nShown & ~kStop;
      AppendWorkCopy(work, std::u16string_view(pSource + nCopied, nUpTo - nCopied));
      nCopied = nUpTo;
      if ((nShown & kStop) != 0) return nCopied;
    }
  }

  std::atomic<std::size_t> m_nShown{0};
  std::size_t m_nCopied = 0;
  std::future<std::size_t> m_done;  // last: the thread starts once the rest is set up
};

}  // namespace

bool ReadCodeUnits(int fd, std::size_t nExpected, std::u16string& strSource, std::u16string& strWork) {
  // One spare unit, so that a file of the expected size ends with room left
  // and the read that sees its end needs no growth.
  std::size_t nUnits = nExpected / 2 + 1;
  strSource.reserve(nUnits);
  strWork.clear();
  std::optional<WorkCopyFiller> filler;
  // Code units are little-endian in the file: a big-endian host swaps them
  // after reading, and only then makes the copy.
  if (nExpected >= kFillAlongBytes && std::endian::native == std::endian::little) {
    strWork.reserve(nUnits);
    filler.emplace(strSource.data(), strWork);
  }
  std::size_t nBytes = 0, nCopied = 0;
  for (;;) {
    // A block at a time while the filler follows; the storage grows by
    // what is read, so that the two fresh buffers are first touched side by side.
    const std::size_t nTo = filler ? std::min(2 * nUnits, nBytes + kBlockBytes) : 2 * nUnits;
    strSource.resize((nTo + 1) / 2);
    const ssize_t n = ReadUpTo(fd, reinterpret_cast<char*>(strSource.data()) + nBytes, nTo - nBytes);
    if (n < 0) return false;  // the filler stops as it goes
    nBytes += static_cast<std::size_t>(n);
    if (filler) filler->Show(nBytes / 2);
    if (nBytes < nTo) break;  // the end of the file
    if (nTo == 2 * nUnits) {
      // More than the size said: a pipe, or a growing file. The storage
      // moves, so the filler stops here and the rest is copied below.
      if (filler) nCopied = filler->Stop();
      filler.reset();
      nUnits += std::max<std::size_t>(nUnits, 1 << 15);
    }
  }
  strSource.resize(nBytes / 2);
  if constexpr (std::endian::native == std::endian::big)
    for (char16_t& u : strSource) u = static_cast<char16_t>((u >> 8) | (u << 8));
  if (filler) nCopied = filler->Stop();
  strWork.reserve(strSource.size());
  AppendWorkCopy(strWork, std::u16string_view(strSource).substr(nCopied));
  return true;
}

}  // namespace lexorin
