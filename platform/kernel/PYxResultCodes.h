#pragma once
// Error message ids of the kernel's results.
#include "platform/win/WinTypes.h"

inline constexpr DWORD PYX_E_CALL_FAILED = 0xE0510001;   // a test made the call fail
inline constexpr DWORD PYX_E_NO_ENTITY = 0xE0510002;     // a null handle or the wrong kind
inline constexpr DWORD PYX_E_NO_PARTITION = 0xE0510003;  // no partition to put the result in
