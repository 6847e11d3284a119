#pragma once
// The graphics library's single-precision 3D point and vector. Plain values.
struct WLxPoint3f {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  friend bool operator==(const WLxPoint3f&, const WLxPoint3f&) = default;
};

struct WLxVector3f {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  friend bool operator==(const WLxVector3f&, const WLxVector3f&) = default;
};
