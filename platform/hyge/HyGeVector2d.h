/*
 * Plane counterparts of the 3D vector and point, each holding two doubles that start at zero.
 * Displacement and position are separate types: adding a vector to a point gives a point.
 * Tolerances come from the 3D header, so isEqualTo accepts a distance up to and including
 * equalPoint, while operator== compares coordinates exactly.
 */
#pragma once
// The host geometry library's 2D vector and point. Plain values.
#include <cmath>

#include "platform/hyge/HyGeVector3d.h"

class HyGeVector2d {
 public:
  constexpr HyGeVector2d() = default;
  constexpr HyGeVector2d(double ax, double ay) : x(ax), y(ay) {}

  double length() const { return std::sqrt(x * x + y * y); }
  HyGeVector2d normal(const HyGeTol& tol = HyGeContext::gTol) const {
    double len = length();
    // A vector this short is returned unchanged, which avoids dividing by zero, so callers cannot
    // count on unit length: (0, 0) stays (0, 0), while (3, 4) has length 5 and gives (0.6, 0.8).
    if (len <= tol.equalVector) return *this;
    return {x / len, y / len};
  }
  constexpr HyGeVector2d operator*(double s) const { return {x * s, y * s}; }
  constexpr HyGeVector2d operator+(const HyGeVector2d& v) const { return {x + v.x, y + v.y}; }
  friend constexpr bool operator==(const HyGeVector2d&, const HyGeVector2d&) = default;

  double x = 0.0, y = 0.0;
};

class HyGePoint2d {
 public:
  constexpr HyGePoint2d() = default;
  constexpr HyGePoint2d(double ax, double ay) : x(ax), y(ay) {}

  constexpr HyGePoint2d operator+(const HyGeVector2d& v) const { return {x + v.x, y + v.y}; }
  double distanceTo(const HyGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
  bool isEqualTo(const HyGePoint2d& p, const HyGeTol& tol = HyGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint;
  }
  friend constexpr bool operator==(const HyGePoint2d&, const HyGePoint2d&) = default;

  double x = 0.0, y = 0.0;
};
