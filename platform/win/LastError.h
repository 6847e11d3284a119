#pragma once
// The calling thread's last-error code, as the Windows calls that report their
// failure through it set it (the code-page conversions). A call sets it only
// when it fails; a successful call leaves it as it was.
#include "platform/win/WinTypes.h"

inline constexpr LONG ERROR_INVALID_PARAMETER = 87;
inline constexpr LONG ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr LONG ERROR_INVALID_FLAGS = 1004;
inline constexpr LONG ERROR_NO_UNICODE_TRANSLATION = 1113;

DWORD GetLastError();
void SetLastError(DWORD error);
