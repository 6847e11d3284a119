#pragma once
// A 3D circular arc: centre, plane normal, reference direction (angle 0),
// radius, and start and end angles in radians measured from the reference
// direction about the normal. A full circle runs from 0 to 2 pi.
#include "platform/hyge/HyGeCurve3d.h"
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

 private:
  HyGePoint3d m_center;
  HyGeVector3d m_normal;
  HyGeVector3d m_refVec;
  double m_radius;
  double m_start;
  double m_end;
};
