/*
 * Finds the temporary folder and hands it out in Windows form. A folder set through SetTempFolder
 * wins and skips the ownership and mode checks; otherwise a per-user folder is created or checked
 * on each call. An empty string carries failure up to GetTempPathW, which turns it into 0.
 */
#include "platform/win/TempPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <optional>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/WinControls.h"
#include "platform/win/DriveMapping.h"

namespace {

std::optional<std::string>& folderOverride() {
  static std::optional<std::string> folder;
  return folder;
}

standin::detail::ResetHook g_reset([] { folderOverride().reset(); });

// The per-user folder, made private on first use; empty when it is unsafe.
std::string privateFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string folder = (base && *base == '/') ? base : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  folder += "/qlx-" + std::to_string(getuid());
  return winpath::EnsurePrivateFolder(folder) ? folder : std::string();
}

}  // namespace

namespace winpath {
bool EnsurePrivateFolder(const std::string& linuxFolder) {
  // An existing entry is no error yet; the tests below decide whether it will do.
  if (mkdir(linuxFolder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0750 is refused too,
  // since 0750 & 077 leaves 050.
  return lstat(linuxFolder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
         (info.st_mode & 077) == 0;
}

std::wstring TempFolder() {
  std::string folder = folderOverride() ? *folderOverride() : privateFolder();
  if (folder.empty()) return {};
  std::wstring path = FromLinux(folder);
  if (path.back() != L'\\') path += L'\\';
  return path;
}
}  // namespace winpath

const standin::detail::FailurePoint g_failsGetTempPathW("GetTempPathW");

DWORD GetTempPathW(DWORD bufferLength, wchar_t* buffer) {
  if (standin::detail::ShouldFail("GetTempPathW")) return 0;
  std::wstring path = winpath::TempFolder();
  if (path.empty()) return 0;
  // Counts the NUL: a path of 10 characters needs 11, so a buffer of 11 returns 10 and a buffer of
  // 10 returns 11.
  auto needed = static_cast<DWORD>(path.size() + 1);
  if (!buffer || bufferLength < needed) return needed;
  std::wmemcpy(buffer, path.c_str(), needed);
  return needed - 1;
}

namespace standin {
void SetTempFolder(std::string linuxFolder) { folderOverride() = std::move(linuxFolder); }
}  // namespace standin
