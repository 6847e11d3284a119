#pragma once
// GetTempFileNameW(folder, prefix, unique, out): with unique 0, makes a new
// empty file "<folder>\<prefix><hex>.TMP" (up to three prefix characters, the
// hex number of 1 to 4 digits), created exclusively so that no existing file
// is ever taken over, writes its full name (at most MAX_PATH wide characters
// with the NUL) to out and answers the number used; 0 on failure (no folder,
// no free name, forced). A non-zero unique only forms the name, making no
// file. Journals "GetTempFileNameW(<folder>)"; standin::FailNext("GetTempFileNameW").
#include "platform/win/WinTypes.h"


UINT GetTempFileNameW(LPCWSTR folder, LPCWSTR prefix, UINT unique, LPWSTR out);
