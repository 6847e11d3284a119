#pragma once
// The one door of the file-system stand-ins (shell path tests, _waccess_s, CFile,
// folder creation): a Windows path becomes the Linux file behind it only here.
//
// A path names a file only when its drive or share is mapped and it holds no
// character that a Windows file name cannot hold (winpath::ToLinux): such paths
// name nothing, instead of a Linux file with that odd name.
//
// Files "held open by another process" (standin::HoldFileOpen) are known by
// device and inode, so every path that reaches such a file sees the hold.
//
// Every open of a file the platform makes goes through OpenRegularFile, so a
// FIFO, device, socket or folder planted where a file is expected is refused
// at once instead of blocking the call or taking its bytes.
#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace winfs {

std::optional<std::string> LinuxFileOf(std::wstring_view windowsPath);

// True when another process holds the file open, denying all sharing.
bool IsHeldOpen(const struct stat& file);

// open(2) of a Linux path that answers a descriptor only for a regular file.
// The file is opened without blocking (a FIFO without a peer, a device), checked
// with fstat, and only then made blocking again; close-on-exec and no
// controlling terminal are added to `flags`. Anything but a regular file (a
// folder included) answers -1 with errno EACCES, as Windows answers
// ERROR_ACCESS_DENIED for a name it cannot open as a file; other failures keep
// the errno of the open. O_TRUNC takes effect only on a regular file.
int OpenRegularFile(const std::string& file, int flags, mode_t mode = 0);

}  // namespace winfs
