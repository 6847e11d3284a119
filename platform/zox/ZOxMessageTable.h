#pragma once
// How a resource library hands its message texts to the message loader.
//
// A resource library is a shared object that exports one C function under the
// name kZOxMessageTableSymbol. It returns its table of (message id, text) rows,
// sorted by id, and the number of rows. The loader (ZOx::LoadZOxMessage) finds
// the library registered for an id's facility and looks the id up in its table.
#include <cstddef>

#include "platform/win/WinTypes.h"

struct ZOxMessageEntry {
  DWORD id;
  const wchar_t* text;
};

using ZOxMessageTableFn = const ZOxMessageEntry* (*)(std::size_t* count);

inline constexpr const char* kZOxMessageTableSymbol = "ZOxGetMessageTable";
