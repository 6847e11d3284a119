#pragma once
// The user's temporary folder. On this platform it is a private folder of the
// current user (created with mode 0700 under $TMPDIR, else /tmp, and refused when
// it is a link or belongs to someone else), handed out as a mapped Windows path
// with a trailing backslash. A test points it at a folder of its own
// (standin::SetTempFolder).
#include <string>

#include "platform/win/WinTypes.h"

// Windows contract: copies the path and its NUL into `buffer` and returns its
// length without the NUL; when `bufferLength` is too small, returns the length
// needed with the NUL and writes nothing; 0 on failure.
DWORD GetTempPathW(DWORD bufferLength, wchar_t* buffer);

namespace winpath {
// The Windows path of the temporary folder (empty when it cannot be had).
std::wstring TempFolder();
// Makes the Linux folder (mode 0700) when it is missing; true when it then is
// a folder, not a link, owned by the current user, that nobody else may use.
bool EnsurePrivateFolder(const std::string& linuxFolder);
}  // namespace winpath
