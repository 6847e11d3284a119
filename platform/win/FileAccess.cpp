/*
 * Turns a Windows path and mode into one access(2) call on the mapped Linux file, and folds its
 * failures into EACCES or ENOENT.
 */
#include "platform/win/FileAccess.h"

#include <unistd.h>

#include <cerrno>

#include "platform/win/FileSystem.h"

errno_t _waccess_s(const wchar_t* path, int mode) {
  if (!path || (mode != 0 && mode != 2 && mode != 4 && mode != 6)) return EINVAL;
  auto file = winfs::LinuxFileOf(path);
  if (!file) return ENOENT;
  int how = (mode & 2 ? W_OK : 0) | (mode & 4 ? R_OK : 0);
  if (access(file->c_str(), how == 0 ? F_OK : how) == 0) return 0;
  return errno == EACCES || errno == EROFS || errno == EPERM ? EACCES : ENOENT;
}
