#pragma once
// Where Windows paths live on this machine. The library keeps Windows paths
// (drive letters, backslashes); only calls that touch the file system turn them
// into Linux paths, here and nowhere else.
//
// A drive letter maps to a Linux folder. By default Z: is the Linux root, so
// "Z:\tmp\a.txt" is "/tmp/a.txt"; a test maps a drive of its own to a temporary
// folder (standin::MapDrive). A network share "\\server\share" maps the same
// way (standin::MapShare); no share is mapped by default. Only the ASCII letters
// A to Z name a drive. Drive letters, server and share names ignore ASCII case,
// whatever the locale; every other name keeps its exact case (the Linux file
// system is case-sensitive, so "A.txt" and "a.txt" are two files here). Texts
// are UTF-8 on the Linux side.
//
// "." and ".." are resolved in the text and never climb above the drive or
// share, as Windows resolves them, so a path cannot leave its mapped folder.
#include <optional>
#include <string>
#include <string_view>

namespace winpath {

// The Linux path of a mapped Windows path ("D:\a\b" -> "<D's folder>/a/b",
// "\\srv\share\a" -> "<the share's folder>/a"); nothing when the path has no
// drive or share, when that is not mapped, or when the text has a character that
// has no UTF-8 form or that no Windows path holds (control characters, U+0000
// included, < > " | ? * and a colon anywhere but after the drive letter).
std::optional<std::string> ToLinux(std::wstring_view windowsPath);

// The Windows path of a Linux path, through the mapping whose folder holds it
// (the longest such folder wins); the default Z: mapping covers every path.
std::wstring FromLinux(std::string_view linuxPath);

}  // namespace winpath
