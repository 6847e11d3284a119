#pragma once
// Error message ids the utility library's results carry.
#include "platform/win/WinTypes.h"

inline constexpr DWORD ZOX_E_CALL_FAILED = 0xE0410001;        // a test made the call fail
inline constexpr DWORD ZOX_E_INVALID_PATH = 0xE0410002;       // empty, unmapped or no valid name
inline constexpr DWORD ZOX_E_CREATE_DIRECTORY = 0xE0410003;   // a folder could not be made
