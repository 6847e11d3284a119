#pragma once
// The Windows file calls on a Windows path, through the drive and share mapping
// (winfs::LinuxFileOf). A handle here is always a file handle.
//  1. CreateFileW(path, access, share, nullptr, disposition, attributes, nullptr)
//     opens or creates the file; INVALID_HANDLE_VALUE on failure.
//  2. WriteFile(handle, bytes, count, &written, nullptr) writes at the current
//     position; TRUE when all `count` bytes were written.
//  3. CloseHandle(handle).
// DeleteFileW(path) removes a file (never a folder).
// How it differs from a plain Linux open, as the library relies on it:
//  - a file held open by another process (standin::HoldFileOpen) can be neither
//    opened nor deleted, whatever the share flags ask; share flags are not kept
//    otherwise, and file attributes are not kept;
//  - a symbolic link in the last place of the path is never followed (the open
//    fails; deleting removes the link itself); only a regular file opens: a
//    folder, FIFO or device fails at once, never blocking (winfs::OpenRegularFile);
//  - created files get mode 0666 less the process's umask.
// Failures a test can force: standin::FailNext("CreateFileW"), ("DeleteFileW"),
// and ("WriteFile"), which writes the first half of the bytes only, as a full
// disk does, and answers FALSE with `written` set to what was written.
#include <cstdint>

#include "platform/win/WinTypes.h"

using HANDLE = void*;
inline const HANDLE INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// Access: a generic right, or the file rights (reading is FILE_READ_DATA,
// writing FILE_WRITE_DATA or FILE_APPEND_DATA; FILE_ALL_ACCESS gives both).
inline constexpr DWORD GENERIC_READ = 0x80000000u;
inline constexpr DWORD GENERIC_WRITE = 0x40000000u;
inline constexpr DWORD GENERIC_ALL = 0x10000000u;
inline constexpr DWORD FILE_READ_DATA = 0x1;
inline constexpr DWORD FILE_WRITE_DATA = 0x2;
inline constexpr DWORD FILE_APPEND_DATA = 0x4;
inline constexpr DWORD FILE_ALL_ACCESS = 0x001F01FFu;

inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;

inline constexpr DWORD CREATE_NEW = 1;
inline constexpr DWORD CREATE_ALWAYS = 2;
inline constexpr DWORD OPEN_EXISTING = 3;
inline constexpr DWORD OPEN_ALWAYS = 4;
inline constexpr DWORD TRUNCATE_EXISTING = 5;

inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD share, void* security, DWORD disposition, DWORD attributes,
                   HANDLE templateFile);
BOOL WriteFile(HANDLE file, const void* bytes, DWORD count, DWORD* written, void* overlapped);
BOOL CloseHandle(HANDLE handle);
BOOL DeleteFileW(LPCWSTR path);
