#pragma once
// Shared helpers of the utility library that describe the running host.
#include "platform/win/WinTypes.h"

namespace ZOxSharedUtil {

// The Windows language id of the host's user interface (1033, US English, until
// a test sets another with standin::SetRunningLanguageID).
LANGID GetRunningLanguageID();

}  // namespace ZOxSharedUtil
