#pragma once
// Test controls of the Windows stand-in (platform/win): code pages, drive and
// share mapping, files held by another process, the temporary folder, the
// registry file, the local time and the runtime clock, and ShellExecuteW.
// A test sets what the library will meet before it runs; standin::Reset()
// returns each to the start state noted beside it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/DateTime.h"
#include "platform/win/WinTypes.h"

namespace standin {

// The code page behind CP_THREAD_ACP and CP_ACP: CP_UTF8 (the default) or
// CP_WINDOWS_1252.
void SetThreadCodePage(UINT codePage);
UINT ThreadCodePage();

// Maps a drive letter to a Linux folder (Z: is the Linux root until reset).
void MapDrive(wchar_t letter, std::string linuxFolder);
void UnmapDrive(wchar_t letter);
// Maps a network share, given as \\server\share (no trailing backslash), to a
// Linux folder; false for any other form. No share is mapped until a test maps one.
bool MapShare(const std::wstring& serverShare, std::string linuxFolder);
void UnmapShare(const std::wstring& serverShare);

// Holds an existing file open as another process would, denying every kind of
// sharing: until it is released, opening it (CFile) fails with a sharing
// violation. False when the path maps to no existing file. Reset releases all.
bool HoldFileOpen(const std::wstring& windowsPath);
void ReleaseHeldFiles();

// The Linux folder behind GetTempPathW (by default a private per-user folder).
void SetTempFolder(std::string linuxFolder);

// The folder of the registry file (by default $XDG_CONFIG_HOME/qlx or
// ~/.config/qlx). Setting it drops the tree held in memory; the next access
// reads the file there.
void SetRegistryFolder(std::string linuxFolder);
// Drops the tree held in memory and every open key, as a new process starts.
// Both first write the changes not yet written, as a process does when it ends.
void ReloadRegistry();
std::string RegistryFile();
// How many keys are open (opened or created and not yet closed).
int OpenRegistryKeys();

// What GetLocalTime answers (and the date and time texts use when given no
// date) until Reset: the time as set, its day of the week worked out from
// the date. By default it is the machine's local time.
void SetLocalTime(const SYSTEMTIME& time);
// Freezes wincrt::clock at `ms` milliseconds; AdvanceClock moves it on (a
// running clock freezes where it stands first). Reset lets it run again.
void SetClock(std::int64_t ms);
void AdvanceClock(std::int64_t ms);

// --- ShellExecuteW (platform/win/ShellExecute.h) --------------------------------
//  1. A test runs the library, which may ask the shell to open a file.
//  2. ShellExecuteCalls lists every call, in order, null texts as empty.
//  3. standin::FailNext("ShellExecuteW") makes the next call answer SE_ERR_FNF
//     (it is recorded all the same).
// Files are never opened for real in tests: SetShellOpensFiles(true) (or
// QLX_SHELL_OPEN=1) is for trying the library by hand. Reset clears the calls
// and switches real opening off again.
struct ShellExecuteCall {
  std::wstring verb, file, parameters, directory;
  int show;
  bool operator==(const ShellExecuteCall&) const = default;
};

const std::vector<ShellExecuteCall>& ShellExecuteCalls();
void SetShellOpensFiles(bool opens);

}  // namespace standin
