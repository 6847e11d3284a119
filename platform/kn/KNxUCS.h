#pragma once
// A user coordinate system of a fragment: a feature-tree node with a node id
// the fragment hands out, listed in the fragment's browser, and its seven
// geometries (planes XY, XZ, YZ, axes X, Y, Z, the origin), each of which
// names this UCS as its owner (KNxGeometry3::GetUCS). Made by the host's UCS
// request (HVxCGUCSRequest), which sets the geometries with SetGeometries.
#include "platform/kn/KNxFragment.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxPlane.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/nhe/NHeRef.h"

class KNxUCS : public KNxNode {
 public:
  explicit KNxUCS(const NHeRef<KNxFragment>& fragment)
      : KNxNode(fragment.HasTarget() ? fragment->NewNodeId() : 0) {
    if (fragment.HasTarget()) fragment->AddBrowserNode(this);
  }

  struct Geometries {
    NHeRef<KNxPlane> xy, xz, yz;
    NHeRef<KNxLine3> x, y, z;
    NHeRef<KNxPoint3> origin;
  };
  void SetGeometries(const Geometries& geometries) { m_geometries = geometries; }

  NHeRef<KNxPlane> GetXYPlane() const { return m_geometries.xy; }
  NHeRef<KNxPlane> GetXZPlane() const { return m_geometries.xz; }
  NHeRef<KNxPlane> GetYZPlane() const { return m_geometries.yz; }
  NHeRef<KNxLine3> GetXAxis() const { return m_geometries.x; }
  NHeRef<KNxLine3> GetYAxis() const { return m_geometries.y; }
  NHeRef<KNxLine3> GetZAxis() const { return m_geometries.z; }
  NHeRef<KNxPoint3> GetOrigin() const { return m_geometries.origin; }

 private:
  Geometries m_geometries;
};
