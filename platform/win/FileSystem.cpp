#include "platform/win/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/DriveMapping.h"

namespace {

// (device, inode) -> the descriptor that keeps the held file alive
using FileKey = std::pair<dev_t, ino_t>;

std::map<FileKey, int>& heldFiles() {
  static std::map<FileKey, int> held;
  return held;
}

void releaseAll() {
  for (auto& [key, fd] : heldFiles()) close(fd);
  heldFiles().clear();
}

standin::detail::ResetHook g_reset(&releaseAll);

}  // namespace

namespace winfs {

std::optional<std::string> LinuxFileOf(std::wstring_view windowsPath) { return winpath::ToLinux(windowsPath); }

bool IsHeldOpen(const struct stat& file) {
  return heldFiles().count({file.st_dev, file.st_ino}) != 0;
}

int OpenRegularFile(const std::string& file, int flags, mode_t mode) {
  // O_TRUNC waits until the file is known to be regular.
  const bool truncate = (flags & O_TRUNC) != 0;
  int fd = open(file.c_str(), (flags & ~O_TRUNC) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (fd < 0) {
    // A FIFO without a reader (ENXIO), a socket (ENXIO), a device without its
    // driver (ENODEV) or a folder opened for writing (EISDIR).
    if (errno == ENXIO || errno == ENODEV || errno == EISDIR) errno = EACCES;
    return -1;
  }
  struct stat info {};
  int refusal = 0;
  if (fstat(fd, &info) != 0) refusal = errno;
  else if (!S_ISREG(info.st_mode)) refusal = EACCES;
  else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refusal = errno;
  else if (truncate && !IsHeldOpen(info) && ftruncate(fd, 0) != 0) refusal = errno;
  if (refusal != 0) {
    close(fd);
    errno = refusal;
    return -1;
  }
  return fd;
}

}  // namespace winfs

namespace standin {

bool HoldFileOpen(const std::wstring& windowsPath) {
  auto file = winfs::LinuxFileOf(windowsPath);
  if (!file) return false;
  int fd = winfs::OpenRegularFile(*file, O_RDONLY);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return false;
  }
  auto [it, added] = heldFiles().emplace(FileKey{info.st_dev, info.st_ino}, fd);
  if (!added) close(fd);
  return true;
}

void ReleaseHeldFiles() { releaseAll(); }

}  // namespace standin
