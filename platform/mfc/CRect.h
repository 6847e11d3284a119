#pragma once
// MFC's rectangle: a RECT with the few helpers the library uses. It converts to
// LPRECT / LPCRECT, so it goes wherever a RECT pointer is asked for.
#include "platform/win/WinGeometry.h"

class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  CRect(const RECT& other) : RECT(other) {}

  LONG Width() const { return right - left; }
  LONG Height() const { return bottom - top; }
  void OffsetRect(LONG dx, LONG dy) {
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
  }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  bool operator==(const CRect& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom;
  }
};
