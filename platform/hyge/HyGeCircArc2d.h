/*
 * Derives the ends of a planar arc from its angles whenever they are asked for, so no end point is
 * stored that could disagree with them. The closed test looks at the sweep first and at the
 * computed ends second.
 */
#pragma once
// A 2D circular arc: centre, radius, reference direction (angle 0) and start
// and end angles in radians, counter-clockwise.
#include <cmath>

#include "platform/hyge/HyGeCurve2d.h"
#include "platform/hyge/HyGeSweep.h"

class HyGeCircArc2d : public HyGeCurve2d {
 public:
  HyGeCircArc2d(const HyGePoint2d& center, double radius, const HyGeVector2d& refVec, double startAngle,
                double endAngle)
      : m_center(center), m_radius(radius), m_refVec(refVec), m_start(startAngle), m_end(endAngle) {}

  const HyGePoint2d& center() const { return m_center; }
  double radius() const { return m_radius; }
  const HyGeVector2d& refVec() const { return m_refVec; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  // The length between two angles: exact.
  double length(double from, double to, double /*tol*/ = HyGeContext::gTol.equalPoint) const {
    // Reversed angles give the same length: radius 2 from 3 to 1 gives 4.
    return m_radius * std::fabs(to - from);
  }
  HyGePoint2d startPoint() const override { return pointAt(m_start); }
  HyGePoint2d endPoint() const override { return pointAt(m_end); }
  bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const override {
    return HyGeSweep::IsFullTurn(m_start, m_end, tol.equalVector) || HyGeCurve2d::isClosed(tol);
  }

 private:
  // Only the direction of the reference vector counts, as it is normalised first. With centre (0,
  // 0), radius 2, reference (0, 3) and a quarter turn, x is (0, 1), y is (-1, 0) and the point is
  // (-2, 0).
  HyGePoint2d pointAt(double angle) const {
    const HyGeVector2d x = m_refVec.normal();
    const HyGeVector2d y(-x.y, x.x);
    return m_center + x * (m_radius * std::cos(angle)) + y * (m_radius * std::sin(angle));
  }

  HyGePoint2d m_center;
  double m_radius;
  HyGeVector2d m_refVec;
  double m_start;
  double m_end;
};
