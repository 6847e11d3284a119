// ZOxUtil: the user's application-data folder and the installation folder.
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/win/TempPath.h"
#include "platform/zox/ZOxUtil.h"

#ifndef QLX_INSTALL_DIR
#error "QLX_INSTALL_DIR names the platform's install folder (set by platform/CMakeLists.txt)"
#endif

namespace {

// A member without a value means that the default is worked out at the call.
struct Folders {
  std::optional<std::string> appData;
  std::optional<std::string> install;
};

Folders& folders() {
  static Folders f;
  return f;
}

// Assigning a fresh Folders clears both overrides together.
const standin::detail::ResetHook g_reset([] { folders() = Folders(); });

// Adds the backslash only where it is missing, so a converted path that already ends in one does
// not get a second.
std::wstring windowsFolder(const std::string& linuxFolder) {
  std::wstring path = winpath::FromLinux(linuxFolder);
  if (path.empty() || path.back() != L'\\') path += L'\\';
  return path;
}

// Only absolute values count: with XDG_DATA_HOME set to "data", HOME is tried next. The
// environment is read at each call, so a change shows at once.
std::optional<std::string> defaultAppData() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/qlx";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::string(home) + "/.local/share/qlx";
  return std::nullopt;
}

}  // namespace

namespace ZOxUtil {

std::wstring GetAppDataPathRoaming(bool create) {
  std::optional<std::string> folder = folders().appData ? folders().appData : defaultAppData();
  const std::wstring path = folder ? windowsFolder(*folder) : winpath::TempFolder();
  // The path is empty when there is no override, no usable variable and no temporary folder; then
  // there is nothing to create.
  if (create && !path.empty()) (void)CreateDirectoryDeep(path);
  return path;
}

std::wstring GetThisZOxDirectoryName() {
  // The default is a macro fixed when the code is built, not looked up at run time.
  return windowsFolder(folders().install ? *folders().install : std::string(QLX_INSTALL_DIR));
}

}  // namespace ZOxUtil

namespace standin {
void SetAppDataFolder(std::string linuxFolder) { folders().appData = std::move(linuxFolder); }
void SetThisZOxDirectory(std::string linuxFolder) { folders().install = std::move(linuxFolder); }
}  // namespace standin
