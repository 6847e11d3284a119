#pragma once
// Where Windows paths live on this machine. The library keeps Windows paths
// (drive letters, backslashes); only calls that touch the file system turn them
// into Linux paths, here and nowhere else.
//
// A drive letter maps to a Linux folder. By default Z: is the Linux root, so
// "Z:\tmp\a.txt" is "/tmp/a.txt"; a test maps a drive of its own to a temporary
// folder (standin::MapDrive). Names keep their exact case. Texts are UTF-8 on
// the Linux side.
#include <optional>
#include <string>
#include <string_view>

namespace winpath {

// The Linux path of a mapped Windows path ("D:\a\b" -> "<D's folder>/a/b");
// nothing when the drive is not mapped or the path has no drive.
std::optional<std::string> ToLinux(std::wstring_view windowsPath);

// The Windows path of a Linux path, through the mapping whose folder holds it
// (the longest such folder wins); the default Z: mapping covers every path.
std::wstring FromLinux(std::string_view linuxPath);

}  // namespace winpath
