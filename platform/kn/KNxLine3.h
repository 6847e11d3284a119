#pragma once
// A straight line of a 3D sketch between two of its points, or a work line
// (a work axis, an axis of a UCS) made on a line segment; GetLineSeg gives the
// segment either way. Create answers null without a segment or a fragment, or
// a point it needs, and fails (null) as "KNxLine3::Create".
#include <utility>

#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/kn/KNxCurve3.h"
#include "platform/kn/KNxGeometry3Create.h"

class KNxLine3 : public KNxCurve3 {
 public:
  KNxLine3(NHeRef<KNxFragment> fragment, NHeRef<KNxPoint3> start, NHeRef<KNxPoint3> end, NHeRef<KNxSketch3d> sketch)
      : KNxCurve3(std::move(fragment), std::move(sketch)), m_start(std::move(start)), m_end(std::move(end)) {}
  static KNxLine3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& start,
                          const NHeRef<KNxPoint3>& end, const NHeRef<KNxSketch3d>& sketch) {
    if (!CanMake(segment, fragment) || !start.HasTarget() || !end.HasTarget() ||
        KNxGeometry3Detail::CreateFails("KNxLine3::Create"))
      return nullptr;
    return segment->Create<KNxLine3>(fragment, start, end, sketch);
  }

  NHeRef<KNxPoint3> GetStartPoint() const { return m_start; }
  NHeRef<KNxPoint3> GetEndPoint() const { return m_end; }

 private:
  NHeRef<KNxPoint3> m_start;
  NHeRef<KNxPoint3> m_end;

 public:
  KNxLine3(NHeRef<KNxFragment> fragment, const HyGeLineSeg3d& line)
      : KNxCurve3(std::move(fragment)), m_segment(line) {}
  static KNxLine3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGeLineSeg3d& line) {
    if (!CanMake(segment, fragment) || KNxGeometry3Detail::CreateFails("KNxLine3::Create")) return nullptr;
    return segment->Create<KNxLine3>(fragment, line);
  }
  HyGeLineSeg3d GetLineSeg() const {
    if (!m_start.HasTarget() || !m_end.HasTarget()) return m_segment;
    return HyGeLineSeg3d(m_start->GetPoint(false), m_end->GetPoint(false));
  }
  HyGeLineSeg3d GetLine3(bool /*flag*/) const { return GetLineSeg(); }
  void MarkAsWorkAxis(bool work, const NHeRef<KNxSketch3d>& sketch) { MarkAsWork(work, sketch); }

 private:
  HyGeLineSeg3d m_segment{HyGePoint3d(), HyGePoint3d()};
};
