#pragma once
// The shell's path tests (shlwapi). PathIsDirectoryW looks at the file system
// through the drive and share mapping (winfs::LinuxFileOf); the other three read
// only the text, as Windows does.
#include "platform/win/WinTypes.h"

inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;

// Classes of PathGetCharTypeW, combined as bits.
inline constexpr UINT GCT_INVALID = 0x0;
inline constexpr UINT GCT_LFNCHAR = 0x1;
inline constexpr UINT GCT_SHORTCHAR = 0x2;
inline constexpr UINT GCT_WILD = 0x4;
inline constexpr UINT GCT_SEPARATOR = 0x8;

// FILE_ATTRIBUTE_DIRECTORY when the path names an existing folder, else FALSE.
BOOL PathIsDirectoryW(LPCWSTR path);

// TRUE for exactly "\\server\share": two backslashes, a server, one backslash
// and a share, nothing after it.
BOOL PathIsUNCServerShareW(LPCWSTR path);

// FALSE when the path starts with a backslash or has a colon as its second
// character (a drive); TRUE otherwise, for null and empty texts too. A leading
// forward slash does not make a path absolute.
BOOL PathIsRelativeW(LPCWSTR path);

// Control characters and " < > | are GCT_INVALID, * and ? GCT_WILD, \ / and :
// GCT_SEPARATOR. Blank and + , ; = [ ] are valid in long names only
// (GCT_LFNCHAR), as is every character above U+007F; every other printable ASCII
// character is valid in short and long names (GCT_SHORTCHAR | GCT_LFNCHAR).
UINT PathGetCharTypeW(wchar_t ch);
