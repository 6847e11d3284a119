#pragma once
// A full circle of a planar sketch: centre and radius in the plane. It is the
// circular arc of a whole turn from the plane's x direction (KNxArc2::GetArc).
#include <numbers>
#include <utility>

#include "platform/hyge/HyGeVector2d.h"
#include "platform/kn/KNxArc2.h"

class KNxCircle2 : public KNxArc2 {
 public:
  KNxCircle2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGePoint2d& center, double radius)
      : KNxArc2(std::move(fragment), std::move(sketch),
                HyGeCircArc2d(center, radius, HyGeVector2d(1, 0), 0.0, 2 * std::numbers::pi)),
        m_center(center), m_radius(radius) {}

  const HyGePoint2d& GetCenter() const { return m_center; }
  double GetRadius() const { return m_radius; }

 private:
  HyGePoint2d m_center;
  double m_radius;
};
