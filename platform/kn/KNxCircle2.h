#pragma once
// A circle or circular arc of a planar sketch: centre and radius in the plane.
#include <utility>

#include "platform/hyge/HyGeVector2d.h"
#include "platform/kn/KNxCurve2.h"

class KNxCircle2 : public KNxCurve2 {
 public:
  KNxCircle2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGePoint2d& center, double radius)
      : KNxCurve2(std::move(fragment), std::move(sketch)), m_center(center), m_radius(radius) {}

  const HyGePoint2d& GetCenter() const { return m_center; }
  double GetRadius() const { return m_radius; }

 private:
  HyGePoint2d m_center;
  double m_radius;
};
