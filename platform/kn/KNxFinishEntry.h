#pragma once
// One finish entry of a body occurrence: a value, a kind and a text, all the
// host's (kind 0 is a finish colour).
#include <string>

#include "platform/win/WinTypes.h"

struct KNxFinishEntry {
  ULONG value = 0;
  LONG kind = 0;
  std::wstring text;
};
