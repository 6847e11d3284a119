#pragma once
// A plane of a fragment: a work plane or a plane of a UCS.
// Create(segment, fragment, plane); fails as "KNxPlane::Create".
#include "platform/hyge/HyGePlane.h"
#include "platform/kn/KNxGeometry3.h"
#include "platform/kn/KNxGeometry3Create.h"

class KNxPlane : public KNxGeometry3 {
 public:
  KNxPlane(const NHeRef<KNxFragment>& fragment, const HyGePlane& plane) : KNxGeometry3(fragment), m_plane(plane) {}

  static KNxPlane* Create(NHeSegment* segment, const NHeRef<KNxFragment>& fragment, const HyGePlane& plane) {
    return KNxGeometry3Detail::Create<KNxPlane>("KNxPlane::Create", segment, fragment, plane);
  }

  const HyGePlane& GetPlane() const { return m_plane; }
  void MarkAsWorkPlane(bool work, const NHeRef<KNxSketch3d>& sketch) { MarkAsWork(work, sketch); }

 private:
  HyGePlane m_plane;
};
