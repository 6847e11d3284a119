#pragma once
// Conversion between 8-bit text and wide text, as the Windows calls of the same
// names do it. Wide text holds one code point per wchar_t.
//
// The thread's ANSI code page (CP_THREAD_ACP, and CP_ACP with it) is a setting of
// the stand-in: UTF-8 by default; a test may select Windows-1252
// (standin::SetThreadCodePage). Both calls follow the Windows contract:
//  1. A length of -1 means NUL-terminated and counts the NUL; an output size of
//     0 asks for the size needed. The result is the number of units written (or
//     needed), 0 on failure with the reason in GetLastError:
//     ERROR_INSUFFICIENT_BUFFER (the output is too small; what it holds then is
//     unspecified), ERROR_INVALID_PARAMETER (no input, a length of 0, an unknown
//     code page, a default character asked of UTF-8), ERROR_INVALID_FLAGS,
//     ERROR_NO_UNICODE_TRANSLATION.
//  2. MultiByteToWideChar from UTF-8 turns each maximal ill-formed subsequence
//     (an encoded surrogate included) into U+FFFD; with MB_ERR_INVALID_CHARS it
//     fails instead. Every byte of Windows-1252 converts; its five unassigned
//     bytes read as the C1 controls of the same value.
//  3. WideCharToMultiByte to UTF-8 turns a surrogate or a value above U+10FFFF
//     into U+FFFD; with WC_ERR_INVALID_CHARS (UTF-8 only) it fails instead. To
//     Windows-1252 a character the code page lacks becomes the default
//     character (*defaultChar, else "?") and sets *usedDefaultChar; there is no
//     best-fit mapping, every call behaves as with WC_NO_BEST_FIT_CHARS.
// Windows-1252 is a table here, not iconv, because the C library's CP1252
// refuses the unassigned bytes that Windows reads.
#include "platform/win/LastError.h"
#include "platform/win/WinTypes.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr UINT CP_WINDOWS_1252 = 1252;

inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_ERR_INVALID_CHARS = 0x80;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int sourceBytes,
                        wchar_t* target, int targetChars);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* source, int sourceChars,
                        char* target, int targetBytes, const char* defaultChar,
                        BOOL* usedDefaultChar);
