#pragma once
// A 2D elliptic arc: centre, major axis direction, major and minor radii, and
// start and end parameter angles in radians (the minor axis a quarter turn
// counter-clockwise from the major one).
#include <cmath>

#include "platform/hyge/HyGeCurve2d.h"
#include "platform/hyge/HyGeLength.h"
#include "platform/hyge/HyGeSweep.h"

class HyGeEllipArc2d : public HyGeCurve2d {
 public:
  HyGeEllipArc2d(const HyGePoint2d& center, const HyGeVector2d& majorAxis, double majorRadius, double minorRadius,
                 double startAngle, double endAngle)
      : m_center(center), m_major(majorAxis), m_majorRadius(majorRadius), m_minorRadius(minorRadius),
        m_start(startAngle), m_end(endAngle) {}

  const HyGePoint2d& center() const { return m_center; }
  double majorRadius() const { return m_majorRadius; }
  double minorRadius() const { return m_minorRadius; }
  double startAng() const { return m_start; }
  double endAng() const { return m_end; }
  // The length between two parameter angles, within the tolerance.
  double length(double from, double to, double tol = HyGeContext::gTol.equalPoint) const {
    return HyGeLength::Integrate(
        [&](double t) { return std::hypot(m_majorRadius * std::sin(t), m_minorRadius * std::cos(t)); }, from, to,
        tol);
  }
  HyGePoint2d startPoint() const override { return pointAt(m_start); }
  HyGePoint2d endPoint() const override { return pointAt(m_end); }
  bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const override {
    return HyGeSweep::IsFullTurn(m_start, m_end, tol.equalVector) || HyGeCurve2d::isClosed(tol);
  }

 private:
  HyGePoint2d pointAt(double angle) const {
    const HyGeVector2d x = m_major.normal();
    const HyGeVector2d y(-x.y, x.x);
    return m_center + x * (m_majorRadius * std::cos(angle)) + y * (m_minorRadius * std::sin(angle));
  }

  HyGePoint2d m_center;
  HyGeVector2d m_major;
  double m_majorRadius;
  double m_minorRadius;
  double m_start;
  double m_end;
};
