#pragma once
// The graphics library's material, here only what section planes are drawn
// with: one colour. A plain value.
#include "platform/wl/WLxColor.h"

class WLxMaterial {
 public:
  WLxMaterial() = default;
  explicit WLxMaterial(const WLxColor& colour) : m_colour(colour) {}

  const WLxColor& GetColor() const { return m_colour; }

  friend bool operator==(const WLxMaterial&, const WLxMaterial&) = default;

 private:
  WLxColor m_colour;
};
