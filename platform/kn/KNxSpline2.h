#pragma once
// A NURBS curve of a planar sketch; GetNurb copies out its geometry in the
// sketch plane (always true here).
#include <utility>

#include "platform/hyge/HyGeNurbCurve2d.h"
#include "platform/kn/KNxCurve2.h"

class KNxSpline2 : public KNxCurve2 {
 public:
  KNxSpline2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGeNurbCurve2d& curve)
      : KNxCurve2(std::move(fragment), std::move(sketch)), m_curve(curve) {}

  bool GetNurb(HyGeNurbCurve2d& curve) const {
    curve = m_curve;
    return true;
  }

 private:
  HyGeNurbCurve2d m_curve;
};
