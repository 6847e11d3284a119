#pragma once
// A NURBS curve of a 3D sketch: a copy of the geometry library's curve and its
// two end points (the same point twice for a closed curve).
#include <utility>

#include "platform/hyge/HyGeNurbCurve3d.h"
#include "platform/kn/KNxCurve3.h"

class KNxOccurrencePath;

class KNxSpline3 : public KNxCurve3 {
 public:
  KNxSpline3(NHeRef<KNxFragment> fragment, const HyGeNurbCurve3d& curve, NHeRef<KNxPoint3> start,
             NHeRef<KNxPoint3> end, NHeRef<KNxSketch3d> sketch)
      : KNxCurve3(std::move(fragment), std::move(sketch)), m_curve(curve), m_start(std::move(start)),
        m_end(std::move(end)) {}
  // Null when an end point is missing; the occurrence (null: none) is the host's.
  static KNxSpline3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGeNurbCurve3d& curve,
                            const NHeRef<KNxPoint3>& start, const NHeRef<KNxPoint3>& end,
                            const NHeRef<KNxSketch3d>& sketch, const KNxOccurrencePath* /*occurrence*/) {
    if (!CanMake(segment, fragment) || !start.HasTarget() || !end.HasTarget()) return nullptr;
    return segment->Create<KNxSpline3>(fragment, curve, start, end, sketch);
  }

  const HyGeNurbCurve3d& GetCurve() const { return m_curve; }
  // The flag is the host's (which space to answer in); the stand-in has one.
  HyGeNurbCurve3d GetSpline3(bool /*flag*/) const { return m_curve; }
  NHeRef<KNxPoint3> GetStartPoint() const { return m_start; }
  NHeRef<KNxPoint3> GetEndPoint() const { return m_end; }

 private:
  HyGeNurbCurve3d m_curve;
  NHeRef<KNxPoint3> m_start;
  NHeRef<KNxPoint3> m_end;
};
