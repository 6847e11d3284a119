#pragma once
// The current user's registry: a tree of keys holding typed values, with
// case-insensitive key and value names (their case as first written is kept).
// The tree persists to one per-user file (see standin::SetRegistryFolder), read
// on first use and rewritten whole after every change: a new file renamed over
// the old one, so a crash never leaves half a file. A missing file reads as an
// empty tree; a damaged one too, but it is first moved aside (".damaged"), so
// what it held is never overwritten with less.
//
//  1. RegOpenKeyExW / RegCreateKeyExW open a key below HKEY_CURRENT_USER or an
//     open key; 2. RegQueryValueExW / RegSetValueExW read and write values;
//  3. RegCloseKey closes every key that was opened.
// Results are Windows error codes: ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ...
// standin::FailNext of a call's name (RegOpenKeyExW, RegCreateKeyExW,
// RegQueryValueExW, RegSetValueExW, RegDeleteValueW) makes it ERROR_ACCESS_DENIED.
#include "platform/win/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

extern const HKEY HKEY_CURRENT_USER;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_MORE_DATA = 234;

inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

LONG RegOpenKeyExW(HKEY parent, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyExW(HKEY parent, LPCWSTR subKey, DWORD reserved, LPWSTR keyClass, DWORD options,
                     REGSAM access, void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
// Text (REG_SZ) is wchar_t units with a terminating NUL; sizes are in bytes.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataBytes);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataBytes);
LONG RegDeleteValueW(HKEY key, LPCWSTR name);
