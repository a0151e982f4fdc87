// Writing with POSIX calls: a replacement is made in the folder that holds
// the target, through descriptors of that folder, and keeps the target's
// owner and mode.
#include "platform/file_writing.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/pending_outputs.h"

namespace lexorin::platform {

using namespace detail;

namespace {

bool IsFile(const struct stat& info, const FileIdentity& identity) {
  return FileIdentity(info.st_dev, info.st_ino) == identity;
}

// The folder that holds the regular file fd was opened as, and its name
// there: the place the system names for the open file, else the path's own
// folder when its last part is no link. Either is checked to hold that very
// file. -1 when neither does.
int OpenHoldingFolder(int fd, const std::filesystem::path& path, const FileIdentity& identity,
                      std::filesystem::path* pFolder, std::string* pName) {
  std::filesystem::path candidates[2];
  char szLink[PATH_MAX];
  const std::string strProc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t nLink = ::readlink(strProc.c_str(), szLink, sizeof szLink);
  if (nLink > 0 && static_cast<std::size_t>(nLink) < sizeof szLink && szLink[0] == '/')
    candidates[0] = std::string(szLink, static_cast<std::size_t>(nLink));
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && !S_ISLNK(link.st_mode)) candidates[1] = path;
  for (const std::filesystem::path& candidate : candidates) {
    if (candidate.empty() || !candidate.has_filename()) continue;
    const std::filesystem::path folder = candidate.has_parent_path() ? candidate.parent_path() : ".";
    const int nFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFolder < 0) continue;
    struct stat there {};
    if (::fstatat(nFolder, candidate.filename().c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(there.st_mode) &&
        IsFile(there, identity)) {
      *pFolder = folder;
      *pName = candidate.filename().string();
      return nFolder;
    }
    ::close(nFolder);
  }
  return -1;
}

// Gives the new file fd the old file's owner and group where the process may,
// then its mode; the set-user-ID and set-group-ID bits only with the owner
// (and the group) they were set for.
//
// A refused fchown is no error: only root may give a file away, and a user
// may give it only a group they are in, so a user replacing their own file
// of another group (one root gave it) could otherwise never save it. The
// new file then has the user's group, which gets no more than others had:
// the old group's rights would open the file to people it was closed to.
bool KeepOwnerAndMode(int fd, const struct stat& old, int* pErrno) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return *pErrno = errno, false;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    const bool bChanged = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                          (now.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0);
    if (bChanged && ::fstat(fd, &now) != 0) return *pErrno = errno, false;
  }
  mode_t nMode = old.st_mode & 07777;
  if (now.st_uid != old.st_uid) nMode &= ~(S_ISUID | S_ISGID);
  if (now.st_gid != old.st_gid) nMode = (nMode & ~(S_ISGID | S_IRWXG)) | ((nMode & S_IRWXO) << 3);
  if (::fchmod(fd, nMode) != 0) return *pErrno = errno, false;
  return true;
}

}  // namespace

std::optional<FileIdentity> FileIdentity::Of(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity(info.st_dev, info.st_ino);
}

namespace {

std::optional<FileIdentity> OfDescriptor(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity(info.st_dev, info.st_ino);
}

}  // namespace

bool FileIdentity::IsNamedBy(const std::filesystem::path& path) const {
  const std::optional<FileIdentity> named = Of(path);
  return named && *named == *this;
}

std::optional<FileIdentity> FileIdentity::OfStandardInput() { return OfDescriptor(STDIN_FILENO); }

std::optional<FileIdentity> FileIdentity::OfStandardOutput() { return OfDescriptor(STDOUT_FILENO); }

bool FileIdentity::operator<(const FileIdentity& other) const noexcept {
  return m_nDevice != other.m_nDevice ? m_nDevice < other.m_nDevice : m_nInode < other.m_nInode;
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Discard();
    m_fd = std::exchange(other.m_fd, -1);
    m_nFolder = std::exchange(other.m_nFolder, -1);
    m_strTemp = std::exchange(other.m_strTemp, {});
    m_strName = std::exchange(other.m_strName, {});
    m_target = std::exchange(other.m_target, std::nullopt);
    m_nSlot = std::exchange(other.m_nSlot, -1);
    m_bOwned = std::exchange(other.m_bOwned, false);
    m_bReplace = std::exchange(other.m_bReplace, false);
  }
  return *this;
}

bool OutputFile::Open(const std::filesystem::path& path, std::span<const FileIdentity> sources, WriteFailure* pFailure) {
  Discard();
  *pFailure = WriteFailure();
  if (path.empty()) return Fail(pFailure, WriteFailure::kOpen, ENOENT);
  // Opened as a shell's > opens it, but not emptied: the system follows the
  // links under its protections and checks the permissions.
  int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  std::filesystem::path folder;
  if (fd < 0 && errno == ENOENT) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      // A dangling link: the file it names is made, as a shell's > makes it,
      // and then replaced like any other.
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    } else if (path.has_filename()) {
      // Nothing there yet: a new file in the folder the path names.
      folder = path.has_parent_path() ? path.parent_path() : ".";
      m_nFolder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (m_nFolder < 0) return Fail(pFailure, WriteFailure::kOpen, errno);
      m_strName = path.filename().string();
    } else {
      errno = EISDIR;
    }
  }
  struct stat old {};
  if (m_nFolder < 0) {
    if (fd < 0) return Fail(pFailure, WriteFailure::kOpen, errno);
    if (::fstat(fd, &old) != 0) {
      const int nErrno = errno;
      ::close(fd);
      return Fail(pFailure, WriteFailure::kOpen, nErrno);
    }
    if (std::find(sources.begin(), sources.end(), FileIdentity(old.st_dev, old.st_ino)) != sources.end()) {
      ::close(fd);
      return Fail(pFailure, WriteFailure::kOntoSource, 0);
    }
    if (!S_ISREG(old.st_mode)) {  // a device, a FIFO, a terminal: written in place
      m_fd = fd;
      m_bOwned = true;
      return true;
    }
    m_target = FileIdentity(old.st_dev, old.st_ino);
    m_nFolder = OpenHoldingFolder(fd, path, *m_target, &folder, &m_strName);
    ::close(fd);
    if (m_nFolder < 0) {
      Discard();
      return Fail(pFailure, WriteFailure::kNoFolder, 0);
    }
  }

  // The new file. Until it has the old file's owner and group, only its
  // owner may open it, so that nobody holds it open with rights the old file
  // did not give them; no text is written before it has its final mode.
  mode_t nMode = 0666;  // a new target: what a shell's > creates, narrowed by the umask
  if (m_target) {
    struct stat folderInfo {};
    const bool bSetGidFolder = ::fstat(m_nFolder, &folderInfo) == 0 && (folderInfo.st_mode & S_ISGID);
    const gid_t nNewGid = bSetGidFolder ? folderInfo.st_gid : ::getegid();
    nMode = old.st_mode & (old.st_uid == ::geteuid() && old.st_gid == nNewGid ? 0777 : 0700);
  }
  for (int nTry = 0; nTry < 100 && m_fd < 0; ++nTry) {
    const std::string strTemp = TempName(m_strName);
    m_nSlot = AddPending(m_nFolder, strTemp);
    m_fd = ::openat(m_nFolder, strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, nMode);
    if (m_fd >= 0) {
      m_strTemp = strTemp;
      break;
    }
    const int nErrno = errno;
    DropPending(m_nSlot);
    errno = nErrno;
    if (errno != EEXIST) break;
  }
  if (m_fd < 0) {
    const int nErrno = errno;
    Discard();
    pFailure->folder = folder;
    return Fail(pFailure, WriteFailure::kCreate, nErrno);
  }
  m_bOwned = m_bReplace = true;
  int nErrno = 0;
  if (m_target && !KeepOwnerAndMode(m_fd, old, &nErrno)) {
    Discard();
    pFailure->folder = folder;
    return Fail(pFailure, WriteFailure::kCreate, nErrno);
  }
  return true;
}

OutputFile OutputFile::StandardOutput() {
  OutputFile out;
  out.m_fd = STDOUT_FILENO;
  return out;
}

bool OutputFile::Write(const void* p, std::size_t n, WriteFailure* pFailure) {
  const char* pFrom = static_cast<const char*>(p);
  while (n > 0) {
    const ssize_t nDone = ::write(m_fd, pFrom, n);
    if (nDone < 0 && errno == EINTR) continue;
    if (nDone < 0) return Fail(pFailure, WriteFailure::kWrite, errno);
    pFrom += nDone;
    n -= static_cast<std::size_t>(nDone);
  }
  return true;
}

bool OutputFile::Commit(WriteFailure* pFailure) {
  if (!m_bReplace) {
    const int nResult = m_bOwned ? ::close(m_fd) : 0;
    const int nErrno = errno;
    m_fd = -1;
    m_bOwned = false;
    return nResult == 0 || nErrno == EINTR || Fail(pFailure, WriteFailure::kWrite, nErrno);
  }
  if (::fsync(m_fd) != 0 || ::close(std::exchange(m_fd, -1)) != 0) {
    const int nErrno = errno;
    Discard();
    return Fail(pFailure, WriteFailure::kWrite, nErrno);
  }
  // The name must still lead to the file that was opened (or to nothing, for
  // a new one): another program may have put something else there meanwhile.
  struct stat now {};
  const bool bThere = ::fstatat(m_nFolder, m_strName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
  if (m_target ? !bThere || !IsFile(now, *m_target) : bThere) {
    Discard();
    return Fail(pFailure, WriteFailure::kChanged, 0);
  }
  int nResult = -1;
  if (!m_target) {
    // Nothing may be replaced that appeared after the check.
    nResult = ::renameat2(m_nFolder, m_strTemp.c_str(), m_nFolder, m_strName.c_str(), RENAME_NOREPLACE);
    if (nResult != 0 && (errno == EINVAL || errno == ENOSYS))  // a file system without it
      nResult = ::renameat(m_nFolder, m_strTemp.c_str(), m_nFolder, m_strName.c_str());
    if (nResult != 0 && errno == EEXIST) {
      Discard();
      return Fail(pFailure, WriteFailure::kChanged, 0);
    }
  } else {
    nResult = ::renameat(m_nFolder, m_strTemp.c_str(), m_nFolder, m_strName.c_str());
  }
  if (nResult != 0) {
    const int nErrno = errno;
    Discard();
    return Fail(pFailure, WriteFailure::kReplace, nErrno);
  }
  m_strTemp.clear();
  DropPending(m_nSlot);
  (void)::fsync(m_nFolder);  // the new name on the disk too, where the file system allows it
  Discard();
  return true;
}

void OutputFile::Discard() noexcept {
  if (m_fd >= 0 && m_bOwned) ::close(m_fd);
  m_fd = -1;
  // Removed before it is forgotten, so that a signal in between finds it.
  if (!m_strTemp.empty()) ::unlinkat(m_nFolder, m_strTemp.c_str(), 0);
  DropPending(m_nSlot);
  if (m_nFolder >= 0) ::close(m_nFolder);
  m_nFolder = -1;
  m_strTemp.clear();
  m_strName.clear();
  m_target.reset();
  m_bOwned = m_bReplace = false;
}

void RemoveUnfinishedOutputs() noexcept {
  for (PendingOutput& pending : g_pending) {
    const int nFolder = pending.nFolder.load(std::memory_order_acquire);
    if (nFolder >= 0) ::unlinkat(nFolder, pending.szName, 0);
  }
}

}  // namespace lexorin::platform
