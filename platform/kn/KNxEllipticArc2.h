#pragma once
// An elliptic arc (or full ellipse) of a planar sketch; GetEllipArc copies out
// its geometry in the sketch plane (always true here).
#include <utility>

#include "platform/hyge/HyGeEllipArc2d.h"
#include "platform/kn/KNxCurve2.h"

class KNxEllipticArc2 : public KNxCurve2 {
 public:
  KNxEllipticArc2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGeEllipArc2d& arc)
      : KNxCurve2(std::move(fragment), std::move(sketch)), m_arc(arc) {}

  bool GetEllipArc(HyGeEllipArc2d& arc) const {
    arc = m_arc;
    return true;
  }

 private:
  HyGeEllipArc2d m_arc;
};
