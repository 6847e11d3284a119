/*
 * Answers questions about the host's surroundings (resource and temporary folders, environment
 * variables, whether prompting is on) and creates chains of folders. Windows paths are mapped to
 * Linux ones before a system call sees them, and environment names and values are converted
 * between wide text and UTF-8. The host's state is a handful of process-wide variables: the
 * setters in namespace standin write them, the getters read them, and the two reset hooks put the
 * defaults back.
 */
#include "platform/zox/ZOxUtil.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/CodePage.h"
#include "platform/zox/ZOxScopedPrompterDisabler.h"
#include "platform/win/DriveMapping.h"
#include "platform/win/FileSystem.h"
#include "platform/win/TempPath.h"
#include "platform/zox/ZOxResultCodes.h"

namespace {

// Built on first use, so it exists whenever a setter or the reset hook reaches it, whatever the
// order of static initialisation. An empty string still counts as an override; only a missing
// value leads to ownFolder.
std::optional<std::string>& resourceFolderOverride() {
  static std::optional<std::string> folder;
  return folder;
}

bool g_isVarnholtX = false;
bool g_inAPICall = false;
bool g_promptingEnabled = true;

standin::detail::ResetHook g_reset([] {
  resourceFolderOverride().reset();
  g_isVarnholtX = false;
  g_inAPICall = false;
  g_promptingEnabled = true;
});

// dladdr finds the binary that contains this very function, so the answer does not depend on the
// working directory. "/opt/a/libz.so" gives "/opt/a"; a failed lookup or a name without a slash
// gives ".".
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
  // The name is appended after the conversion and so goes in unchanged; a null name gives the
  // folder alone.
  return winpath::FromLinux(resourceFolder() + "/") + name;
}

std::wstring GetTempDirectory() { return winpath::TempFolder(); }

const standin::detail::FailurePoint g_failsCreateDirectoryDeep("ZOxUtil::CreateDirectoryDeep");

ZOxResult CreateDirectoryDeep(const std::wstring& path) {
  if (standin::detail::ShouldFail("ZOxUtil::CreateDirectoryDeep"))
    return ZOX_ERROR_RESULT_ARG(ZOX_E_CALL_FAILED, path);
  auto folder = path.empty() ? std::nullopt : winfs::LinuxFileOf(path);
  if (!folder) return ZOX_ERROR_RESULT_ARG(ZOX_E_INVALID_PATH, path);
  // Each prefix ending before a slash, then the whole path.
  std::string& target = *folder;
  // The search starts at 1 to pass over the root slash: "/a/b" makes "/a", then "/a/b". At npos
  // substr takes the whole string, and the break below ends the loop after it.
  for (std::size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
    std::string part = target.substr(0, slash);
    // EEXIST is accepted because parents often exist already, and another process may make one in
    // the meantime.
    if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
      return ZOX_ERROR_RESULT_ARG(ZOX_E_CREATE_DIRECTORY, path);
    if (slash == std::string::npos) break;
  }
  // mkdir answers EEXIST for a plain file too, so this check is what tells a folder from a file at
  // the last part. stat follows links, so a link to a folder passes.
  struct stat info {};
  if (stat(target.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
    return ZOX_ERROR_RESULT_ARG(ZOX_E_CREATE_DIRECTORY, path);
  return ZOxResult();
}

namespace {
// The variable's value, or null when it is not set. Names and values are UTF-8.
const char* envValue(const wchar_t* name) {
  if (!name || !*name) return nullptr;
  // With -1 the count includes the terminating null, so "AB" needs 3 bytes: this call measures,
  // the next one fills.
  int n = WideCharToMultiByte(CP_UTF8, 0, name, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return nullptr;
  std::string narrow(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, name, -1, narrow.data(), n, nullptr, nullptr);
  // The pointer leads into the process's environment: callers read it at once and never free it,
  // since a later setenv may invalidate it.
  return std::getenv(narrow.c_str());
}
}  // namespace

bool EnvVarExistsAndEquals(const wchar_t* name, const wchar_t* value) {
  const char* actual = envValue(name);
  if (!actual || !value) return false;
  int n = MultiByteToWideChar(CP_UTF8, 0, actual, -1, nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, actual, -1, wide.data(), n);
  // The converted length counts the terminating null; left in, it would make the comparison fail
  // for every value.
  wide.pop_back();
  return wide == value;
}

bool IsEnvVarDefined(const wchar_t* name) { return envValue(name) != nullptr; }

bool GetEnvVar(const wchar_t* name, std::wstring& value) {
  const char* actual = envValue(name);
  if (!actual) return false;
  if (*actual == '\0') {
    value.clear();
    return true;
  }
  // MB_ERR_INVALID_CHARS makes the conversion return 0 for malformed UTF-8. The text is built in a
  // local string and moved to value only at the end, so a false return leaves the caller's text
  // alone.
  int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, actual, -1, nullptr, 0);
  if (n <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, actual, -1, wide.data(), n);
  wide.pop_back();
  value = std::move(wide);
  return true;
}

bool EnvVarExistsAndIsNonzeroInteger(const wchar_t* name) {
  const char* value = envValue(name);
  if (!value) return false;
  // The characters are checked by hand because strtoll by itself would accept leading blanks and
  // stop quietly at trailing letters. A sign with nothing after it is refused.
  const char* digits = (*value == '+' || *value == '-') ? value + 1 : value;
  if (*digits == '\0') return false;
  bool nonzero = false;
  for (const char* c = digits; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return false;
    nonzero = nonzero || *c != '0';
  }
  // strtoll serves only as the range check: "9223372036854775808" sets ERANGE and gives false.
  // errno is cleared first because a successful strtoll leaves an old value standing.
  errno = 0;
  (void)std::strtoll(value, nullptr, 10);
  return nonzero && errno != ERANGE;
}

namespace {
std::wstring& dumpZEPJournalFolder() {
  static std::wstring folder;
  return folder;
}
const standin::detail::ResetHook g_resetDumpZEPJournal([] { dumpZEPJournalFolder().clear(); });
}  // namespace

std::wstring GetDumpZEPJournal() { return dumpZEPJournalFolder(); }

bool IsVarnholtX() { return g_isVarnholtX; }

// Combines the process-wide switch with the calling thread's disabler count, so a disabler on one
// thread does not silence another.
bool IsPromptingEnabled() { return g_promptingEnabled && !ZOxScopedPrompterDisabler::ArePromptsDisabled(); }

bool GetInAPICall() { return g_inAPICall; }

std::wstring GetAppRegistryKey() { return L"Software\\Holmgate\\Varnholt"; }
std::wstring GetTranslatorsKeyString() { return L"Translators"; }

}  // namespace ZOxUtil

namespace standin {
void SetDumpZEPJournal(std::wstring folder) { ZOxUtil::dumpZEPJournalFolder() = std::move(folder); }
void SetResourceFolder(std::string linuxFolder) { resourceFolderOverride() = std::move(linuxFolder); }
std::string ResourceFolder() { return resourceFolder(); }
void SetVarnholtX(bool isX) { g_isVarnholtX = isX; }
void SetInAPICall(bool inCall) { g_inAPICall = inCall; }
void SetPromptingEnabled(bool enabled) { g_promptingEnabled = enabled; }
}  // namespace standin
