#pragma once
// A 3D point of a fragment: a work point, the origin of a UCS, or a point a
// definition is built on. Create(segment, fragment, position); fails as
// "KNxPoint3::Create".
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxGeometry3Create.h"

class KNxPoint3 : public KNxGeometry3 {
 public:
  KNxPoint3(const NHeRef<KNxFragment>& fragment, const HyGePoint3d& position)
      : KNxGeometry3(fragment), m_position(position) {}

  static KNxPoint3* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGePoint3d& position) {
    return KNxGeometry3Detail::Create<KNxPoint3>("KNxPoint3::Create", segment, fragment, position);
  }

  const HyGePoint3d& GetPosition() const { return m_position; }
  void MarkAsWorkPoint(bool work, const NHeRef<KNxSketch3d>& sketch) { MarkAsWork(work, sketch); }

 private:
  HyGePoint3d m_position;
};
