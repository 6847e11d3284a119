#include "platform/zox/ZOxUtil.h"

#include <dlfcn.h>

#include <optional>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"

namespace {

std::optional<std::string>& resourceFolderOverride() {
  static std::optional<std::string> folder;
  return folder;
}

standin::detail::ResetHook g_reset([] { resourceFolderOverride().reset(); });

std::string ownFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ownFolder), &info) == 0 || !info.dli_fname) return ".";
  std::string file = info.dli_fname;
  auto slash = file.rfind('/');
  return slash == std::string::npos ? "." : file.substr(0, slash);
}

std::string resourceFolder() {
  return resourceFolderOverride() ? *resourceFolderOverride() : ownFolder();
}

}  // namespace

namespace ZOxUtil {

std::wstring GetLPResourceDLLPath(const wchar_t* libraryName) {
  std::wstring name = libraryName ? libraryName : L"";
  return winpath::FromLinux(resourceFolder() + "/") + name;
}

}  // namespace ZOxUtil

namespace standin {
void SetResourceFolder(std::string linuxFolder) { resourceFolderOverride() = std::move(linuxFolder); }
std::string ResourceFolder() { return resourceFolder(); }
}  // namespace standin
