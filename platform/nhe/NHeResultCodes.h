#pragma once
// Error message ids the object store's results carry.
#include "platform/win/WinTypes.h"

inline constexpr DWORD NHE_E_CALL_FAILED = 0xE04E0001;      // a test made the call fail
inline constexpr DWORD NHE_E_NO_SUCH_TXN = 0xE04E0002;      // the id names no transaction
inline constexpr DWORD NHE_E_TXN_NOT_CURRENT = 0xE04E0003;  // ends one that is not innermost
inline constexpr DWORD NHE_E_TXN_NOT_COMPLETED = 0xE04E0004;
inline constexpr DWORD NHE_E_NO_PREVIOUS_TXN = 0xE04E0005;
