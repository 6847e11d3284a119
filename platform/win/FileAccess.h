#pragma once
// The C runtime's access test on a Windows path, through the drive and share
// mapping (winfs::LinuxFileOf). Folders count as existing files, as on Windows.
using errno_t = int;

// Modes: 0 existence, 2 write, 4 read, 6 read and write. Answers 0 when the
// file or folder allows that; EINVAL for a null path or another mode; ENOENT
// when nothing is there (an unmapped drive or a name Windows cannot hold
// included); EACCES when it is there but the access is not allowed.
errno_t _waccess_s(const wchar_t* path, int mode);
