#pragma once
// The kernel's file open: an 8-bit Windows path in the thread's code page
// (CP_THREAD_ACP) and a C mode ("r", "w", "a", each optionally with "+" and
// "b"/"t"). The path goes through the drive mapping (winpath::ToLinux); a
// symbolic link in its last place is refused, never followed, and only a
// regular file is opened (a folder, a device or a pipe is refused; nothing
// blocks on a pipe). A file it creates is readable and writable by its owner
// only. Null on any failure, and when a test asks ("pyx::file_open"); the
// caller closes the stream with fclose.
#include <cstdio>

namespace pyx {

FILE* file_open(const char* path, const char* mode);

}  // namespace pyx
