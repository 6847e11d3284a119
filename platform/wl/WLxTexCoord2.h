#pragma once
// The graphics library's two-dimensional texture coordinate (s, t). A plain value.
struct WLxTexCoord2 {
  float s = 0.0f, t = 0.0f;
  friend bool operator==(const WLxTexCoord2&, const WLxTexCoord2&) = default;
};
