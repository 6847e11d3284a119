#pragma once
// Error message ids the application framework's results carry.
#include "platform/win/WinTypes.h"

inline constexpr DWORD YKX_E_CALL_FAILED = 0xE0590001;      // a test made the call fail
inline constexpr DWORD YKX_E_REQUEST_FAILED = 0xE0590002;   // a test made a request fail
inline constexpr DWORD YKX_E_NO_DOCUMENT = 0xE0590003;
inline constexpr DWORD YKX_E_NO_REQUEST = 0xE0590004;
inline constexpr DWORD YKX_E_FILE_UNREADABLE = 0xE0590005;  // a request could not read its file
// Transcript
inline constexpr DWORD YKX_E_NO_ARGUMENT = 0xE0590101;      // the line has no such argument
inline constexpr DWORD YKX_E_WRONG_ARGUMENT_TYPE = 0xE0590102;
inline constexpr DWORD YKX_E_BAD_LINE = 0xE0590103;         // the line text does not parse
inline constexpr DWORD YKX_E_BAD_ARGUMENT = 0xE0590104;     // empty name or separator
inline constexpr DWORD YKX_E_REQUEST_STATE = 0xE0590105;    // Begin/End out of order
inline constexpr DWORD YKX_E_REF_REGISTRATION = 0xE0590106;
