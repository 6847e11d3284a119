/*
 * Deletes a folder tree and tests for a regular file, both on the Linux path behind a Windows one
 * and both with lstat, so a link counts as itself and not as its target.
 */
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/FileSystem.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"

namespace {
const standin::detail::FailurePoint g_fails("ZOxUtil::DeleteDirectory");

// Trailing separators go first, because a Linux path ending in a slash makes lstat follow a link.
// Three characters are kept so that a root such as "C:\" stays whole.
std::optional<std::string> LinuxOf(std::wstring path) {
  while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  if (path.empty()) return std::nullopt;
  return winfs::LinuxFileOf(path);
}
}  // namespace

bool ZOxUtil::DeleteDirectory(const std::wstring& path) {
  standin::detail::Record("ZOxUtil::DeleteDirectory(" + standin::detail::Narrow(path) + ")");
  if (standin::detail::ShouldFail("ZOxUtil::DeleteDirectory")) return false;
  const auto linux = LinuxOf(path);
  // A path that maps to the Linux root itself is refused.
  if (!linux || *linux == "/") return false;
  std::error_code error;
  // remove_all removes a symbolic link itself and never descends through one.
  std::filesystem::remove_all(*linux, error);
  struct stat info {};
  // remove_all reports no error for a path that was not there, so deleting a missing folder gives
  // true.
  return !error && lstat(linux->c_str(), &info) != 0;
}

bool ZOxPath::FileExists(const std::wstring& path) {
  const auto linux = path.empty() ? std::nullopt : winfs::LinuxFileOf(path);
  struct stat info {};
  return linux && lstat(linux->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
