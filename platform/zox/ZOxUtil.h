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

// The user's own application-data folder, as a Windows path with a trailing
// backslash: $XDG_DATA_HOME/qlx, else ~/.local/share/qlx, else the temporary
// folder (standin::SetAppDataFolder points it elsewhere). With create, the
// folder is made with its missing parents when it is missing (a failure is not
// reported: the path is given either way).
std::wstring GetAppDataPathRoaming(bool create);

// The folder of the host's installation that holds the utility library and
// the files installed with it (for example "Translation\" with the report
// template), as a Windows path with a trailing backslash. In this stand-in it
// is the platform's install/ folder of the source tree
// (standin::SetThisZOxDirectory points it elsewhere).
std::wstring GetThisZOxDirectoryName();

// Creates the folder at the Windows path (a trailing backslash is allowed) with
// every missing parent; success when it exists already. Errors: ZOX_E_INVALID_PATH
// for an empty path, one whose drive or share is not mapped or that holds a
// character no Windows name may hold; ZOX_E_CREATE_DIRECTORY when a part cannot
// be made (a file stands in the way, no permission). Folders get mode 0777 less
// the process's umask. Fails as "ZOxUtil::CreateDirectoryDeep" (ZOX_E_CALL_FAILED).
ZOxResult CreateDirectoryDeep(const std::wstring& path);

// Deletes the folder at the Windows path (a trailing backslash is allowed) with
// all it holds. Links inside are removed as links, never followed, so nothing
// outside the folder is touched; a link given as the folder itself is only
// unlinked. True when nothing is left at the path (false for an empty or
// unmapped path, one that cannot be fully removed, or when forced:
// standin::FailNext("ZOxUtil::DeleteDirectory")). Journals
// "ZOxUtil::DeleteDirectory(<path>)".
bool DeleteDirectory(const std::wstring& path);

// True when the environment variable exists and its value is exactly `value`.
bool EnvVarExistsAndEquals(const wchar_t* name, const wchar_t* value);
// True when the environment variable exists (with any value, empty included).
bool IsEnvVarDefined(const wchar_t* name);
// True when the environment variable exists and its whole value is a decimal
// integer other than 0: an optional sign and one or more digits, nothing else
// ("1", "-2", "007"; not "", "0", " 1", "1x" or a value beyond 64 bits).
bool EnvVarExistsAndIsNonzeroInteger(const wchar_t* name);
// The value of the environment variable, exactly as set; false (value left
// alone) when it is not defined or its value is not valid UTF-8.
bool GetEnvVar(const wchar_t* name, std::wstring& value);

// The folder under which the framework writes journals of its runs, for
// debugging; empty when no journals are wanted (the stand-in's start state,
// standin::SetDumpZEPJournal).
std::wstring GetDumpZEPJournal();

// The application's registry key below HKEY_CURRENT_USER
// ("Software\\Holmgate\\Varnholt"), and the name of the translators' key in it
// ("Translators"). The library opens them; it never creates the translators' key.
std::wstring GetAppRegistryKey();
std::wstring GetTranslatorsKeyString();

// Whether the running host is the product variant "X" (standin::SetVarnholtX;
// false by default).
bool IsVarnholtX();

// Whether the host may ask the user or show something to the user now: false
// while a ZOxScopedPrompterDisabler lives on the thread or when a test turned
// prompting off (standin::SetPromptingEnabled; on by default).
bool IsPromptingEnabled();

// Whether the current call came in through the host's automation interface
// (standin::SetInAPICall; false by default).
bool GetInAPICall();

// Whether the host is a development build (standin::SetDevelopment; false by
// default).
bool IsDevelopment();
// The edition of the running host product (standin::SetProductEdition; 1 by
// default): edition receives it. Always a success here.
ZOxResult GetProductEdition(int& edition);
// The host's product code of an edition: "VRN" followed by the edition number
// ("VRN1" for edition 1), the stand-in host's codes.
std::wstring GetProductCode(int edition);

}  // namespace ZOxUtil
