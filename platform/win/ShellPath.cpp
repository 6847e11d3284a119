/*
 * Classifies Windows paths by their characters alone, except that PathIsDirectoryW asks the file
 * system.
 */
#include "platform/win/ShellPath.h"

#include <sys/stat.h>

#include <cwchar>

#include "platform/win/FileSystem.h"

BOOL PathIsDirectoryW(LPCWSTR path) {
  if (!path || !*path) return FALSE;
  auto file = winfs::LinuxFileOf(path);
  struct stat info {};
  if (!file || stat(file->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return FALSE;
  // Success is the attribute bit, 16, so callers must test for nonzero and not compare with TRUE.
  return static_cast<BOOL>(FILE_ATTRIBUTE_DIRECTORY);
}

BOOL PathIsUNCServerShareW(LPCWSTR path) {
  if (!path || path[0] != L'\\' || path[1] != L'\\') return FALSE;
  const wchar_t* server = path + 2;
  const wchar_t* slash = std::wcschr(server, L'\\');
  if (!slash || slash == server) return FALSE;
  const wchar_t* share = slash + 1;
  // "\\srv\share" passes; "\\srv", "\\srv\" and "\\srv\share\x" do not.
  return *share != L'\0' && std::wcschr(share, L'\\') == nullptr ? TRUE : FALSE;
}

BOOL PathIsRelativeW(LPCWSTR path) {
  if (!path || !*path) return TRUE;
  // "C:x" counts as not relative. Reading path[1] is within the text because path[0] is not the
  // terminator.
  return path[0] == L'\\' || path[1] == L':' ? FALSE : TRUE;
}

UINT PathGetCharTypeW(wchar_t ch) {
  if (ch < 0x20) return GCT_INVALID;
  switch (ch) {
    case L'"': case L'<': case L'>': case L'|': return GCT_INVALID;
    case L'*': case L'?': return GCT_WILD;
    case L'\\': case L'/': case L':': return GCT_SEPARATOR;
    case L' ': case L'+': case L',': case L';': case L'=': case L'[': case L']': return GCT_LFNCHAR;
    default: break;
  }
  return ch > 0x7F ? GCT_LFNCHAR : GCT_SHORTCHAR | GCT_LFNCHAR;
}
