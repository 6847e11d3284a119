#pragma once
// The one door of the file-system stand-ins (shell path tests, _waccess_s, CFile,
// folder creation): a Windows path becomes the Linux file behind it only here.
//
// A path names a file only when its drive or share is mapped (winpath::ToLinux)
// and it holds no character that a Windows file name cannot hold: control
// characters, < > " | ? * and a colon anywhere but after the drive letter.
// Such paths name nothing, instead of a Linux file with that odd name.
//
// Files "held open by another process" (standin::HoldFileOpen) are known by
// device and inode, so every path that reaches such a file sees the hold.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

namespace winfs {

std::optional<std::string> LinuxFileOf(std::wstring_view windowsPath);

// True when another process holds the file open, denying all sharing.
bool IsHeldOpen(const struct stat& file);

}  // namespace winfs
