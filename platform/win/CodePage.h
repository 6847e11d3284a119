#pragma once
// Conversion between 8-bit text and wide text, as the Windows calls of the same
// names do it, over iconv.
//
// The thread's ANSI code page (CP_THREAD_ACP, and CP_ACP with it) is a setting of
// the stand-in: strict UTF-8 by default, so that text which cannot be converted
// really fails; a test may select Windows-1252 (standin::SetThreadCodePage).
// Both calls follow the Windows contract: a length of -1 means NUL-terminated
// and counts the NUL; an output size of 0 asks for the size needed; the result is
// the number of units written (or needed), 0 on failure.
#include "platform/win/WinTypes.h"

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_THREAD_ACP = 3;
inline constexpr UINT CP_UTF8 = 65001;
inline constexpr UINT CP_WINDOWS_1252 = 1252;

inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int sourceBytes,
                        wchar_t* target, int targetChars);
int WideCharToMultiByte(UINT codePage, DWORD flags, const wchar_t* source, int sourceChars,
                        char* target, int targetBytes, const char* defaultChar,
                        BOOL* usedDefaultChar);
