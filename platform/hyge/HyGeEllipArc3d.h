#pragma once
// A 3D elliptic arc: centre, major and minor axis directions, their radii, and
// start and end parameter angles in radians (0 on the major axis). The ends are
// computed from the angles.
#include <cmath>

#include "platform/hyge/HyGeCurve3d.h"
#include "platform/hyge/HyGeLength.h"
#include "platform/hyge/HyGeSweep.h"
#include "platform/hyge/HyGeVector3d.h"

class HyGeEllipArc3d : public HyGeCurve3d {
 public:
  HyGeEllipArc3d(const HyGePoint3d& center, const HyGeVector3d& majorAxis, const HyGeVector3d& minorAxis,
                 double majorRadius, double minorRadius, double startAngle, double endAngle)
      : m_center(center), m_major(majorAxis), m_minor(minorAxis), m_majorRadius(majorRadius),
        m_minorRadius(minorRadius), m_start(startAngle), m_end(endAngle) {}

  const HyGePoint3d& center() const { return m_center; }
  const HyGeVector3d& majorAxis() const { return m_major; }
  const HyGeVector3d& minorAxis() const { return m_minor; }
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

  bool isKindOf(int kind) const override { return kind == HyGe::kEllipArc3d; }
  HyGePoint3d startPoint() const override { return pointAt(m_start); }
  HyGePoint3d endPoint() const override { return pointAt(m_end); }
  bool isClosed(const HyGeTol& tol = HyGeContext::gTol) const override {
    return HyGeSweep::IsFullTurn(m_start, m_end, tol.equalVector) || HyGeCurve3d::isClosed(tol);
  }

 private:
  HyGePoint3d pointAt(double angle) const {
    return m_center + m_major.normal() * (m_majorRadius * std::cos(angle)) +
           m_minor.normal() * (m_minorRadius * std::sin(angle));
  }

  HyGePoint3d m_center;
  HyGeVector3d m_major;
  HyGeVector3d m_minor;
  double m_majorRadius;
  double m_minorRadius;
  double m_start;
  double m_end;
};
