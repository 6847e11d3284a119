#pragma once
// A circular arc (or full circle) of a planar sketch; GetArc copies out its
// geometry in the sketch plane (the flag is the host's; always true here).
#include <utility>

#include "platform/hyge/HyGeCircArc2d.h"
#include "platform/kn/KNxCurve2.h"

class KNxArc2 : public KNxCurve2 {
 public:
  KNxArc2(NHeRef<KNxFragment> fragment, NHeRef<KNxPlanarSketch> sketch, const HyGeCircArc2d& arc)
      : KNxCurve2(std::move(fragment), std::move(sketch)), m_arc(arc) {}

  bool GetArc(HyGeCircArc2d& arc, bool /*flag*/) const {
    arc = m_arc;
    return true;
  }

 private:
  HyGeCircArc2d m_arc;
};
