#pragma once
// A straight line of a 3D sketch between two of its points.
#include <utility>

#include "platform/kn/KNxCurve3.h"

class KNxLine3 : public KNxCurve3 {
 public:
  KNxLine3(NHeRef<KNxFragment> fragment, NHeRef<KNxPoint3> start, NHeRef<KNxPoint3> end, NHeRef<KNxSketch3d> sketch)
      : KNxCurve3(std::move(fragment), std::move(sketch)), m_start(std::move(start)), m_end(std::move(end)) {}
  static KNxLine3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& start,
                          const NHeRef<KNxPoint3>& end, const NHeRef<KNxSketch3d>& sketch) {
    if (!CanMake(segment, fragment) || !start.HasTarget() || !end.HasTarget()) return nullptr;
    return segment->Create<KNxLine3>(fragment, start, end, sketch);
  }

  NHeRef<KNxPoint3> GetStartPoint() const { return m_start; }
  NHeRef<KNxPoint3> GetEndPoint() const { return m_end; }

 private:
  NHeRef<KNxPoint3> m_start;
  NHeRef<KNxPoint3> m_end;
};
