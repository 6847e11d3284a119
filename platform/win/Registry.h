#pragma once
// The current user's registry: a tree of keys holding typed values, with
// case-insensitive key and value names (their case as first written is kept),
// at most 512 keys deep. It persists to one per-user file shared by every
// process of the user (see RegistryStore.h and standin::SetRegistryFolder).
//
//  1. RegOpenKeyExW / RegCreateKeyExW open a key below HKEY_CURRENT_USER or an
//     open key; 2. RegQueryValueExW / RegSetValueExW / RegDeleteValueW read and
//     change values; 3. RegCloseKey closes every key that was opened.
// When changes reach the file: a change made while no key is open is written
// by the call that makes it; changes made while keys are open are written
// together by the RegCloseKey that closes the last of them, by RegFlushKey, or
// when the process exits. The call that writes answers whether the file could
// be written; when it could not, the changes it carried are undone in memory
// as well, so what is read afterwards is what the file holds (a key made by
// them is gone: its handles answer ERROR_KEY_DELETED until closed). So a change
// is saved exactly when the call that wrote it answered ERROR_SUCCESS.
// Results are Windows error codes: ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, ...
// standin::FailNext of a call's name (RegOpenKeyExW, RegCreateKeyExW,
// RegQueryValueExW, RegSetValueExW, RegDeleteValueW) makes it ERROR_ACCESS_DENIED.
#include "platform/win/LastError.h"
#include "platform/win/WinTypes.h"

struct HKEY__;
using HKEY = HKEY__*;
using REGSAM = DWORD;

extern const HKEY HKEY_CURRENT_USER;

inline constexpr LONG ERROR_SUCCESS = 0;
inline constexpr LONG ERROR_FILE_NOT_FOUND = 2;
inline constexpr LONG ERROR_ACCESS_DENIED = 5;
inline constexpr LONG ERROR_INVALID_HANDLE = 6;
inline constexpr LONG ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr LONG ERROR_LOCK_VIOLATION = 33;
inline constexpr LONG ERROR_DISK_FULL = 112;
inline constexpr LONG ERROR_MORE_DATA = 234;
inline constexpr LONG ERROR_KEY_DELETED = 1018;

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
LONG RegFlushKey(HKEY key);
// Names of keys and values are Unicode text (ERROR_INVALID_PARAMETER when one
// holds a surrogate or a unit beyond U+10FFFF). Text (REG_SZ) is wchar_t
// units with a terminating NUL; sizes are in bytes.
LONG RegQueryValueExW(HKEY key, LPCWSTR name, DWORD* reserved, DWORD* type, BYTE* data,
                      DWORD* dataBytes);
LONG RegSetValueExW(HKEY key, LPCWSTR name, DWORD reserved, DWORD type, const BYTE* data,
                    DWORD dataBytes);
LONG RegDeleteValueW(HKEY key, LPCWSTR name);
