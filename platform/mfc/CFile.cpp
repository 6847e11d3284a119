/*
 * Wraps one POSIX descriptor, -1 when closed, and turns errno values into MFC causes paired with
 * Windows error codes. Open stores the descriptor and path only after its checks have passed, so a
 * refused open leaves the object closed. Later errors are thrown with the path of the last
 * successful open.
 */
#include "platform/mfc/CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/FileSystem.h"

namespace {

// Windows error codes carried in m_lOsError.
constexpr LONG kErrorFileNotFound = 2;
constexpr LONG kErrorPathNotFound = 3;
constexpr LONG kErrorTooManyOpenFiles = 4;
constexpr LONG kErrorAccessDenied = 5;
constexpr LONG kErrorGenFailure = 31;
constexpr LONG kErrorSharingViolation = 32;
constexpr LONG kErrorInvalidParameter = 87;
constexpr LONG kErrorDiskFull = 112;

struct Failure {
  int cause;
  LONG osError;
};

// ENOENT covers both a missing file and a missing folder; this tells them apart. A name without a
// slash lies in the current folder, taken to exist; for "/a.txt" the slash is at 0, so the root
// itself is tested.
bool parentExists(const std::string& file) {
  auto slash = file.find_last_of('/');
  if (slash == std::string::npos) return true;
  struct stat info {};
  return stat(slash == 0 ? "/" : file.substr(0, slash).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Failure failureOf(int error, const std::string& file) {
  switch (error) {
    case ENOENT:
      return parentExists(file) ? Failure{CFileException::fileNotFound, kErrorFileNotFound}
                                : Failure{CFileException::badPath, kErrorPathNotFound};
    case ENOTDIR:
    case ENAMETOOLONG: return {CFileException::badPath, kErrorPathNotFound};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    // O_NOFOLLOW makes an open fail with ELOOP on a final symbolic link, so a link opened for
    // writing ends here.
    case ELOOP:
    case ETXTBSY: return {CFileException::accessDenied, kErrorAccessDenied};
    case EMFILE:
    case ENFILE: return {CFileException::tooManyOpenFiles, kErrorTooManyOpenFiles};
    case ENOSPC:
    case EDQUOT: return {CFileException::diskFull, kErrorDiskFull};
    default: return {CFileException::genericException, kErrorGenFailure};
  }
}

}  // namespace

CFile::CFile(LPCTSTR fileName, UINT openFlags) {
  CFileException error;
  if (!Open(fileName, openFlags, &error))
    AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile() {
  // Calls close directly because Close() can throw, and an exception leaving a destructor ends the
  // program.
  if (m_fd >= 0) close(m_fd);
}

const standin::detail::FailurePoint g_failsOpen("CFile::Open");

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error) {
  if (m_fd >= 0) Close();
  auto fail = [&](Failure failure) {
    if (error) {
      error->m_cause = failure.cause;
      error->m_lOsError = failure.osError;
      error->m_strFileName = fileName;
    }
    return FALSE;
  };
  if (!fileName || !*fileName) return fail({CFileException::badPath, kErrorPathNotFound});
  if (standin::detail::ShouldFail("CFile::Open"))
    return fail({CFileException::genericException, kErrorGenFailure});
  // The low two bits hold the access mode, and 3 is none of the modes. Share flags such as 0x10
  // lie above the mask and are not looked at.
  UINT access = openFlags & 0x3u;
  if (access == 0x3u) return fail({CFileException::genericException, kErrorInvalidParameter});
  auto file = winfs::LinuxFileOf(fileName);
  if (!file) return fail({CFileException::badPath, kErrorPathNotFound});

  bool writes = access != modeRead || (openFlags & modeCreate) != 0;
  int flags = access == modeRead ? O_RDONLY : access == modeWrite ? O_WRONLY : O_RDWR;
  if (writes) flags |= O_NOFOLLOW;
  if (openFlags & modeCreate) flags |= O_CREAT;
  // Held files are refused before anything can change them.
  struct stat before {};
  if (stat(file->c_str(), &before) == 0 && winfs::IsHeldOpen(before))
    return fail({CFileException::sharingViolation, kErrorSharingViolation});
  int fd = winfs::OpenRegularFile(*file, flags, 0666);
  if (fd < 0) return fail(failureOf(errno, *file));
  struct stat info {};
  Failure refused{CFileException::none, 0};
  // The checks are repeated on the descriptor, since the path may have come to name another file
  // after the stat above. Truncation waits until last, through ftruncate instead of O_TRUNC at the
  // open, so a held file keeps its contents.
  if (fstat(fd, &info) != 0) refused = failureOf(errno, *file);
  else if (winfs::IsHeldOpen(info)) refused = {CFileException::sharingViolation, kErrorSharingViolation};
  else if ((openFlags & modeCreate) && !(openFlags & modeNoTruncate) && ftruncate(fd, 0) != 0)
    refused = failureOf(errno, *file);
  if (refused.cause != CFileException::none) {
    // The errno was already translated into `refused`, so this close cannot disturb the reported
    // cause.
    close(fd);
    return fail(refused);
  }
  m_fd = fd;
  m_path = fileName;
  return TRUE;
}

void CFile::Close() {
  if (m_fd < 0) return;
  int fd = m_fd;
  // Cleared before the close, so that a throw leaves the object closed and the destructor does not
  // close the same number twice.
  m_fd = -1;
  // On Linux the descriptor is released even when close reports EINTR, so that is neither an error
  // nor retried.
  if (close(fd) != 0 && errno != EINTR)
    AfxThrowFileException(CFileException::hardIO, kErrorGenFailure, m_path);
}

UINT CFile::Read(void* buffer, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_path);
  std::size_t done = 0;
  auto* bytes = static_cast<char*>(buffer);
  // One read may deliver less than asked, so the loop goes on until the buffer is full or the file
  // ends. Asking for 10 bytes with 4 left returns 4, without an exception.
  while (done < count) {
    ssize_t n = read(m_fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Failure failure = failureOf(errno, "");
      AfxThrowFileException(failure.cause, failure.osError, m_path);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<UINT>(done);
}

void CFile::Write(const void* buffer, UINT count) {
  if (m_fd < 0) AfxThrowFileException(CFileException::invalidFile, -1, m_path);
  std::size_t done = 0;
  const auto* bytes = static_cast<const char*>(buffer);
  while (done < count) {
    // A partial write moves `done` forward and the rest is sent in the next round; after an
    // exception, part of the data may already be in the file.
    ssize_t n = write(m_fd, bytes + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Failure failure = failureOf(errno, "");
      AfxThrowFileException(failure.cause, failure.osError, m_path);
    }
    done += static_cast<std::size_t>(n);
  }
}

ULONGLONG CFile::GetLength() const {
  struct stat info {};
  if (m_fd < 0 || fstat(m_fd, &info) != 0)
    AfxThrowFileException(CFileException::invalidFile, -1, m_path);
  return static_cast<ULONGLONG>(info.st_size);
}
