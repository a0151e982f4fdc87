// Writing with the C library's streams and std::filesystem, for systems
// without POSIX.
#include "platform/file_writing.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/pending_outputs.h"

namespace lexorin::platform {

using namespace detail;

// This fallback does less than the system branch: it resolves a link's
// target itself (so the system's protections for links in shared folders do
// not apply to the replacement), keeps the mode but not the owner or group
// (and makes the new file with the umask's mode before narrowing it), does
// not check that the target is still the file it opened before replacing it,
// tells no file standard input reads, and leaves the disk's flushing to the
// system. Its signal cleanup calls std::remove, which the C standard does not
// list as safe in a signal handler (it is a plain unlink where this builds).

namespace {

std::filesystem::path LinkTarget(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path target = path;
  for (int nHops = 0; nHops < 40 && std::filesystem::is_symlink(target, ec); ++nHops) {
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

int ErrnoOr(int nFallback) { return errno != 0 ? errno : nFallback; }

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const std::filesystem::path canonical = std::filesystem::canonical(path, ec);
  return FileIdentity(ec ? path : canonical);
}

std::optional<FileIdentity> FileIdentity::OfStandardInput() { return std::nullopt; }

std::optional<FileIdentity> FileIdentity::OfStandardOutput() { return std::nullopt; }

bool FileIdentity::operator<(const FileIdentity& other) const noexcept { return m_path < other.m_path; }

bool FileIdentity::IsNamedBy(const std::filesystem::path& path) const {
  std::error_code ec;
  return std::filesystem::equivalent(m_path, path, ec) && !ec;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Discard();
    m_pStream = std::exchange(other.m_pStream, nullptr);
    m_temp = std::exchange(other.m_temp, {});
    m_target = std::exchange(other.m_target, {});
    m_nSlot = std::exchange(other.m_nSlot, -1);
    m_bOwned = std::exchange(other.m_bOwned, false);
    m_bReplace = std::exchange(other.m_bReplace, false);
  }
  return *this;
}

bool OutputFile::Open(const std::filesystem::path& path, std::span<const FileIdentity> sources, WriteFailure* pFailure) {
  Discard();
  *pFailure = WriteFailure();
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  for (const FileIdentity& source : sources)
    if (source.IsNamedBy(path)) return Fail(pFailure, WriteFailure::kOntoSource, 0);
  if (std::filesystem::is_directory(status)) return Fail(pFailure, WriteFailure::kOpen, EISDIR);
  const bool bExists = std::filesystem::exists(status);
  if (bExists && !std::filesystem::is_regular_file(status)) {  // written in place
    errno = 0;
    m_pStream = std::fopen(path.string().c_str(), "wb");
    if (!m_pStream) return Fail(pFailure, WriteFailure::kOpen, ErrnoOr(EACCES));
    m_bOwned = true;
    return true;
  }
  if (bExists) {  // refused as a shell's > would refuse it
    errno = 0;
    std::FILE* pProbe = std::fopen(path.string().c_str(), "r+b");
    if (!pProbe) return Fail(pFailure, WriteFailure::kOpen, ErrnoOr(EACCES));
    std::fclose(pProbe);
  }
  m_target = LinkTarget(path);
  if (!m_target.has_filename()) return Fail(pFailure, WriteFailure::kOpen, EISDIR);
  const std::filesystem::path folder = m_target.has_parent_path() ? m_target.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) return Fail(pFailure, WriteFailure::kOpen, ENOENT);
  for (int nTry = 0; nTry < 100 && !m_pStream; ++nTry) {
    const std::filesystem::path temp = folder / TempName(m_target.filename().string());
    m_nSlot = AddPending(0, temp.string());
    errno = 0;
    m_pStream = std::fopen(temp.string().c_str(), "wbx");
    if (m_pStream) {
      m_temp = temp;
      break;
    }
    const int nErrno = errno;
    DropPending(m_nSlot);
    errno = nErrno;
    if (errno != EEXIST) break;
  }
  if (!m_pStream) {
    const int nErrno = ErrnoOr(EACCES);
    Discard();
    pFailure->folder = folder;
    return Fail(pFailure, WriteFailure::kCreate, nErrno);
  }
  m_bOwned = m_bReplace = true;
  if (bExists) std::filesystem::permissions(m_temp, std::filesystem::status(m_target, ec).permissions(), ec);
  return true;
}

OutputFile OutputFile::StandardOutput() {
  OutputFile out;
  out.m_pStream = stdout;
  return out;
}

bool OutputFile::Write(const void* p, std::size_t n, WriteFailure* pFailure) {
  errno = 0;
  if (std::fwrite(p, 1, n, m_pStream) != n) return Fail(pFailure, WriteFailure::kWrite, ErrnoOr(EIO));
  return true;
}

bool OutputFile::Commit(WriteFailure* pFailure) {
  errno = 0;
  const bool bFlushed = std::fflush(m_pStream) == 0;
  const bool bClosed = !m_bOwned || std::fclose(std::exchange(m_pStream, nullptr)) == 0;
  if (!bFlushed || !bClosed) {
    const int nErrno = ErrnoOr(EIO);
    Discard();
    return Fail(pFailure, WriteFailure::kWrite, nErrno);
  }
  m_pStream = nullptr;
  if (m_bReplace) {
    std::error_code ec;
    std::filesystem::rename(m_temp, m_target, ec);
    if (ec) {
      Discard();
      return Fail(pFailure, WriteFailure::kReplace, ec.value());
    }
    m_temp.clear();
  }
  Discard();
  return true;
}

void OutputFile::Discard() noexcept {
  if (m_pStream && m_bOwned) std::fclose(m_pStream);
  m_pStream = nullptr;
  if (!m_temp.empty()) std::remove(m_temp.string().c_str());
  DropPending(m_nSlot);
  m_temp.clear();
  m_target.clear();
  m_bOwned = m_bReplace = false;
}

void RemoveUnfinishedOutputs() noexcept {
  for (PendingOutput& pending : g_pending)
    if (pending.nFolder.load(std::memory_order_acquire) >= 0) std::remove(pending.szName);
}

}  // namespace lexorin::platform
