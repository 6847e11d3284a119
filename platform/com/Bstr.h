#pragma once
// Automation strings. A BSTR points at its first wchar_t; the four bytes before
// it hold the string's length in bytes (characters * sizeof(wchar_t), so 4 per
// character here, where Windows has 2), and a NUL follows the last character.
// The length comes from that prefix, so a BSTR may hold embedded NULs. A null
// BSTR is a valid empty string everywhere. Every BSTR from these calls is
// freed with SysFreeString.
//
// SysAllocString and SysAllocStringLen return null when a test makes them fail
// (standin::FailNext) or the length is out of range.
#include "platform/com/ComTypes.h"

// Copies `text` up to its NUL; null for a null text.
BSTR SysAllocString(LPCOLESTR text);
// Copies `length` characters, NULs included; a null text gives `length` NULs.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
