/*
 * Fills and clears a module record that the caller owns, and loads shared objects named by Windows
 * paths. Each call is journaled before it can be refused, so failed attempts show too. Init points
 * both handles at the module itself; term clears only the flag and leaves both handles as they
 * are.
 */
#include "platform/mfc/AfxExtensionModule.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/DriveMapping.h"
#include "platform/win/FileSystem.h"

const standin::detail::FailurePoint g_failsAfxInitExtensionModule("AfxInitExtensionModule");

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
  standin::detail::Record("AfxInitExtensionModule");
  if (standin::detail::ShouldFail("AfxInitExtensionModule")) return FALSE;
  record.bInitialized = TRUE;
  record.hModule = module;
  record.hResource = module;
  return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record, BOOL all) {
  standin::detail::Record(all ? "AfxTermExtensionModule(TRUE)" : "AfxTermExtensionModule(FALSE)");
  record.bInitialized = FALSE;
}

const standin::detail::FailurePoint g_failsAfxLoadLibrary("AfxLoadLibrary");

HINSTANCE AfxLoadLibrary(LPCTSTR path) {
  standin::detail::Record("AfxLoadLibrary");
  if (!path || standin::detail::ShouldFail("AfxLoadLibrary")) return nullptr;
  auto linuxPath = winpath::ToLinux(path);
  if (!linuxPath) return nullptr;
  std::string file = *linuxPath;
  // The suffix test is case-sensitive and runs on the mapped path: "/x/res.dll" becomes
  // "/x/res.so", while "/x/res.DLL" is tried as it stands.
  if (file.size() > 4 && file.compare(file.size() - 4, 4, ".dll") == 0) file.replace(file.size() - 4, 4, ".so");
  // dlopen would block on a FIFO: only a regular file is handed to it.
  const int probe = winfs::OpenRegularFile(file, O_RDONLY);
  if (probe < 0) return nullptr;
  close(probe);
  // RTLD_NOW makes an unresolved symbol fail here instead of at a later call.
  return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

BOOL AfxFreeLibrary(HINSTANCE library) {
  standin::detail::Record("AfxFreeLibrary");
  if (!library) return FALSE;
  return dlclose(library) == 0 ? TRUE : FALSE;
}
