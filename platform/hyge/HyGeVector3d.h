#pragma once
// The host geometry library's 3D vector and point, and the global tolerance
// that lengths are compared with. Plain values.
#include <cmath>

#include "platform/hyge/HyGeMatrix3d.h"

// Lengths below the tolerance count as zero. Two vectors (two points) are
// equal when their difference (their distance) is at most equalVector
// (equalPoint).
struct HyGeTol {
  double equalVector = 1e-10;
  double equalPoint = 1e-10;

  void setEqualVector(double tol) { equalVector = tol; }
  void setEqualPoint(double tol) { equalPoint = tol; }
};

namespace HyGeContext {
inline constexpr HyGeTol gTol{};
}

class HyGeVector3d {
 public:
  constexpr HyGeVector3d() = default;
  constexpr HyGeVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

  double length() const { return std::sqrt(x * x + y * y + z * z); }
  // The unit vector of the same direction; a vector shorter than the tolerance
  // stays as it is.
  HyGeVector3d normal(const HyGeTol& tol = HyGeContext::gTol) const {
    double len = length();
    if (len <= tol.equalVector) return *this;
    return {x / len, y / len, z / len};
  }
  constexpr double dotProduct(const HyGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  constexpr HyGeVector3d crossProduct(const HyGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  constexpr HyGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
  constexpr HyGeVector3d operator+(const HyGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr HyGeVector3d operator-(const HyGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  bool isEqualTo(const HyGeVector3d& v, const HyGeTol& tol = HyGeContext::gTol) const {
    return (*this - v).length() <= tol.equalVector;
  }
  friend constexpr bool operator==(const HyGeVector3d&, const HyGeVector3d&) = default;

  double x = 0.0, y = 0.0, z = 0.0;
};

class HyGePoint3d {
 public:
  static const HyGePoint3d kOrigin;

  constexpr HyGePoint3d() = default;
  constexpr HyGePoint3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
  // The vector from the origin to the point, and back.
  constexpr HyGeVector3d asVector() const { return {x, y, z}; }
  static constexpr HyGePoint3d fromVector(const HyGeVector3d& v) { return {v.x, v.y, v.z}; }

  constexpr HyGePoint3d operator+(const HyGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr HyGeVector3d operator-(const HyGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  double distanceTo(const HyGePoint3d& p) const { return (*this - p).length(); }
  bool isEqualTo(const HyGePoint3d& p, const HyGeTol& tol = HyGeContext::gTol) const {
    return distanceTo(p) <= tol.equalPoint;
  }
  friend constexpr bool operator==(const HyGePoint3d&, const HyGePoint3d&) = default;
  // Maps the point through the transform (M * (p, 1)) in place.
  HyGePoint3d& transformBy(const HyGeMatrix3d& m) {
    const double p[3] = {x, y, z};
    double q[3];
    for (int row = 0; row < 3; ++row) q[row] = m(row, 0) * p[0] + m(row, 1) * p[1] + m(row, 2) * p[2] + m(row, 3);
    x = q[0];
    y = q[1];
    z = q[2];
    return *this;
  }

  double x = 0.0, y = 0.0, z = 0.0;
};

inline constexpr HyGePoint3d HyGePoint3d::kOrigin{0.0, 0.0, 0.0};
