#pragma once
// Helpers of the utility library: where its files are, and (as later callers
// need them) environment, folder and registry helpers.
#include <string>

#include "platform/zox/ZOxResult.h"

namespace ZOxUtil {

// The full Windows path of the localised resource library with this file name
// (for example "HolmgateRes.dll"). Resource libraries stand beside the utility
// library itself, in a build tree as once installed; on this platform the file
// is the shared object of the same name with ".so" for ".dll".
std::wstring GetLPResourceDLLPath(const wchar_t* libraryName);

// The user's temporary folder as a Windows path with a trailing backslash
// (see GetTempPathW); empty when there is none.
std::wstring GetTempDirectory();

// Creates the folder at the Windows path (a trailing backslash is allowed) with
// every missing parent; success when it exists already. Errors: ZOX_E_INVALID_PATH
// for an empty path, one whose drive or share is not mapped or that holds a
// character no Windows name may hold; ZOX_E_CREATE_DIRECTORY when a part cannot
// be made (a file stands in the way, no permission). Folders get mode 0777 less
// the process's umask. Fails as "ZOxUtil::CreateDirectoryDeep" (ZOX_E_CALL_FAILED).
ZOxResult CreateDirectoryDeep(const std::wstring& path);

// True when the environment variable exists and its value is exactly `value`.
bool EnvVarExistsAndEquals(const wchar_t* name, const wchar_t* value);
// True when the environment variable exists (with any value, empty included).
bool IsEnvVarDefined(const wchar_t* name);

// The application's registry key below HKEY_CURRENT_USER
// ("Software\\Holmgate\\Varnholt"), and the name of the translators' key in it
// ("Translators"). The library opens them; it never creates the translators' key.
std::wstring GetAppRegistryKey();
std::wstring GetTranslatorsKeyString();

// Whether the running host is the product variant "X" (standin::SetVarnholtX;
// false by default).
bool IsVarnholtX();

}  // namespace ZOxUtil
