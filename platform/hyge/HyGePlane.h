#pragma once
// The host geometry library's plane: a point on it and its normal. A plain value.
#include "platform/hyge/HyGeVector3d.h"

class HyGePlane {
 public:
  HyGePlane() = default;
  HyGePlane(const HyGePoint3d& point, const HyGeVector3d& normal) : m_point(point), m_normal(normal) {}

  const HyGePoint3d& pointOnPlane() const { return m_point; }
  const HyGeVector3d& normal() const { return m_normal; }

  friend bool operator==(const HyGePlane&, const HyGePlane&) = default;

 private:
  HyGePoint3d m_point;
  HyGeVector3d m_normal{0.0, 0.0, 1.0};
};
