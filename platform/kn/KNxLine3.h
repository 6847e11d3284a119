#pragma once
// A 3D line of a fragment: a work axis, an axis of a UCS, or a line a
// definition is built on; made on a segment or through two points (from the
// first to the second). Create(segment, fragment, ...); fails as
// "KNxLine3::Create".
#include "platform/hyge/HyGeLineSeg3d.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxGeometry3Create.h"
#include "platform/kn/KNxPoint3.h"

class KNxLine3 : public KNxGeometry3 {
 public:
  KNxLine3(const NHeRef<KNxFragment>& fragment, const HyGeLineSeg3d& segment)
      : KNxGeometry3(fragment), m_segment(segment) {}
  KNxLine3(const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& start, const NHeRef<KNxPoint3>& end)
      : KNxGeometry3(fragment),
        m_segment(start.HasTarget() ? start->GetPosition() : HyGePoint3d(),
                  end.HasTarget() ? end->GetPosition() : HyGePoint3d()),
        m_start(start),
        m_end(end) {}

  static KNxLine3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGeLineSeg3d& line) {
    return KNxGeometry3Detail::Create<KNxLine3>("KNxLine3::Create", segment, fragment, line);
  }
  static KNxLine3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const NHeRef<KNxPoint3>& start,
                          const NHeRef<KNxPoint3>& end) {
    return KNxGeometry3Detail::Create<KNxLine3>("KNxLine3::Create", segment, fragment, start, end);
  }

  const HyGeLineSeg3d& GetLineSeg() const { return m_segment; }
  // The points the line was made through; empty for a line made on a segment.
  NHeRef<KNxPoint3> GetStartPoint() const { return m_start; }
  NHeRef<KNxPoint3> GetEndPoint() const { return m_end; }
  void MarkAsWorkAxis(bool work, const NHeRef<KNxSketch3d>& sketch) { MarkAsWork(work, sketch); }

 private:
  HyGeLineSeg3d m_segment;
  NHeRef<KNxPoint3> m_start;
  NHeRef<KNxPoint3> m_end;
};
