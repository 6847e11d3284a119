#pragma once
// A 3D circular arc: centre, plane normal, reference direction (angle 0),
// radius, and start and end angles in radians measured from the reference
// direction about the normal. A full circle runs from 0 to 2 pi; the ends are
// computed from the angles.
#include <cmath>

#include "platform/hyge/HyGeCurve3d.h"
#include "platform/hyge/HyGeSweep.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeCircArc3d : public HyGeCurve3d {
 public:
  HyGeCircArc3d(const HyGePoint3d& center, const HyGeVector3d& normal, const HyGeVector3d& refVec, double radius,
                double startAngle, double endAngle)
      : m_center(center), m_normal(normal), m_refVec(refVec), m_radius(radius), m_start(startAngle), m_end(endAngle) {}

  const HyGePoint3d& center() const { return m_center; }
  const HyGeVector3d& normal() const { return m_normal; }
  const HyGeVector3d& refVec() const { return m_refVec; }
  double radius() const { return m_radius; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  // The length between two angles: exact.
  double length(double from, double to, double /*tol*/ = HyGeContext::gTol.equalPoint) const {
    return m_radius * std::fabs(to - from);
  }

  bool isKindOf(int kind) const override { return kind == HyGe::kCircArc3d; }
  HyGePoint3d startPoint() const override { return pointAt(m_start); }
  HyGePoint3d endPoint() const override { return pointAt(m_end); }
  bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const override {
    return HyGeSweep::IsFullTurn(m_start, m_end, tol.equalVector) || HyGeCurve3d::isClosed(tol);
  }

 private:
  HyGePoint3d pointAt(double angle) const {
    const HyGeVector3d x = m_refVec.normal();
    const HyGeVector3d y = m_normal.normal().crossProduct(x);
    return m_center + x * (m_radius * std::cos(angle)) + y * (m_radius * std::sin(angle));
  }

  HyGePoint3d m_center;
  HyGeVector3d m_normal;
  HyGeVector3d m_refVec;
  double m_radius;
  double m_start;
  double m_end;
};
