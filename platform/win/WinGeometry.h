#pragma once
// Windows' screen geometry: a point and a rectangle in pixels, with Windows
// widths (LONG is 32 bits). A rectangle's right and bottom lie just outside it.
#include "platform/win/WinTypes.h"

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
