#pragma once
// Opening a file by its Windows path, as the C runtime's wide call does. The path
// is mapped to its Linux file (winpath::ToLinux); a path that does not map is not
// found. A symbolic link in the last place of the path is refused, never
// followed; only a regular file opens (a folder, FIFO or device is EACCES at
// once, never a blocked call); and a file the call creates is readable and writable by its owner
// only (0600). The caller closes the stream with fclose.
#include <cstdio>

using errno_t = int;

// Modes: "r", "w" or "a", then optionally "+" and one of "b" or "t" (the same
// thing here), in either order. On success sets *file and answers 0; otherwise sets *file to null
// (when `file` is not null) and answers the error: EINVAL for a null argument or
// an unknown mode, ENOENT for a path without a mapped drive, ELOOP for a link,
// or what the open itself reports.
errno_t _wfopen_s(FILE** file, const wchar_t* path, const wchar_t* mode);
