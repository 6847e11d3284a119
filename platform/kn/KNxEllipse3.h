#pragma once
// A ellipse or elliptic arc of a 3D sketch: a copy of the geometry library's arc and,
// for an open arc, its end points (none for a closed one), and its centre
// point once one is set.
#include <utility>

#include "platform/hyge/HyGeEllipArc3d.h"
#include "platform/kn/KNxCurve3.h"

class KNxOccurrencePath;

class KNxEllipse3 : public KNxCurve3 {
 public:
  KNxEllipse3(NHeRef<KNxFragment> fragment, const HyGeEllipArc3d& arc, NHeRef<KNxPoint3> start, NHeRef<KNxPoint3> end,
            NHeRef<KNxSketch3d> sketch)
      : KNxCurve3(std::move(fragment), std::move(sketch)), m_arc(arc), m_start(std::move(start)), m_end(std::move(end)) {}
  // An open arc between its end points; null when one is missing. The
  // occurrence (null: none) is the host's context for the arc.
  static KNxEllipse3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGeEllipArc3d& arc,
                           const NHeRef<KNxPoint3>& start, const NHeRef<KNxPoint3>& end,
                           const NHeRef<KNxSketch3d>& sketch, const KNxOccurrencePath* /*occurrence*/) {
    if (!CanMake(segment, fragment) || !start.HasTarget() || !end.HasTarget()) return nullptr;
    return segment->Create<KNxEllipse3>(fragment, arc, start, end, sketch);
  }
  // A closed one, without end points.
  static KNxEllipse3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGeEllipArc3d& arc,
                           const NHeRef<KNxSketch3d>& sketch, const KNxOccurrencePath* /*occurrence*/) {
    if (!CanMake(segment, fragment)) return nullptr;
    return segment->Create<KNxEllipse3>(fragment, arc, NHeRef<KNxPoint3>(), NHeRef<KNxPoint3>(), sketch);
  }

  const HyGeEllipArc3d& GetArc() const { return m_arc; }
  // The flag is the host's (which space to answer in); the stand-in has one.
  HyGeEllipArc3d GetEllipse3(bool /*flag*/) const { return m_arc; }
  NHeRef<KNxPoint3> GetStartPoint() const { return m_start; }
  NHeRef<KNxPoint3> GetEndPoint() const { return m_end; }
  NHeRef<KNxPoint3> GetCenter() const { return m_center; }
  void SetCenter(const NHeRef<KNxPoint3>& center) { m_center = center; }

 private:
  HyGeEllipArc3d m_arc;
  NHeRef<KNxPoint3> m_start;
  NHeRef<KNxPoint3> m_end;
  NHeRef<KNxPoint3> m_center;
};
