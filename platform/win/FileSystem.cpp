#include "platform/win/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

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

bool isForbidden(wchar_t c) {
  return c < 0x20 || c == L'<' || c == L'>' || c == L'"' || c == L'|' || c == L'?' ||
         c == L'*' || c == L':';
}

}  // namespace

namespace winfs {

std::optional<std::string> LinuxFileOf(std::wstring_view windowsPath) {
  bool hasDrive = windowsPath.size() >= 2 && windowsPath[1] == L':';
  for (std::size_t i = hasDrive ? 2 : 0; i < windowsPath.size(); ++i)
    if (isForbidden(windowsPath[i])) return std::nullopt;
  return winpath::ToLinux(windowsPath);
}

bool IsHeldOpen(const struct stat& file) {
  return heldFiles().count({file.st_dev, file.st_ino}) != 0;
}

}  // namespace winfs

namespace standin {

bool HoldFileOpen(const std::wstring& windowsPath) {
  auto file = winfs::LinuxFileOf(windowsPath);
  if (!file) return false;
  int fd = open(file->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  auto [it, added] = heldFiles().emplace(FileKey{info.st_dev, info.st_ino}, fd);
  if (!added) close(fd);
  return true;
}

void ReleaseHeldFiles() { releaseAll(); }

}  // namespace standin
